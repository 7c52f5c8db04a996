# The fuzz entry points (<name>_fuzz.cpp) and what each links. The seed tests and the libFuzzer
# binaries are built from the same list.
set(TT_FUZZ_TARGETS profile remote_config png)
set(TT_FUZZ_LIBS_profile tt_game_core)
set(TT_FUZZ_LIBS_remote_config tt_game_core)
set(TT_FUZZ_LIBS_png tt_storage)

# The coloring save file reader.
list(APPEND TT_FUZZ_TARGETS coloring_save)
set(TT_FUZZ_LIBS_coloring_save tt_coloring_flow)
