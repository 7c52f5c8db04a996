# The fuzz entry points (<name>_fuzz.cpp) and what each links. The seed tests and the libFuzzer
# binaries are built from the same list.
set(TT_FUZZ_TARGETS profile remote_config png template pen_skin region_list input_script)
set(TT_FUZZ_LIBS_profile tt_game_core)
set(TT_FUZZ_LIBS_remote_config tt_game_core)
set(TT_FUZZ_LIBS_png tt_storage)
set(TT_FUZZ_LIBS_template tt_drawing)
set(TT_FUZZ_LIBS_pen_skin tt_drawing)
set(TT_FUZZ_LIBS_region_list tt_coloring)
set(TT_FUZZ_LIBS_input_script tt_app)

# The coloring save file reader.
list(APPEND TT_FUZZ_TARGETS coloring_save)
set(TT_FUZZ_LIBS_coloring_save tt_coloring_flow)
