# With TT_ASAN, every executable carries tests/lsan.supp as LeakSanitizer's built-in suppressions
# (__lsan_default_suppressions), so the tools run by the content build and every test use them
# without any environment. Included at the end of the top-level CMakeLists.txt.
set(TT_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TT_LSAN_SUPPRESSIONS})
file(READ ${TT_LSAN_SUPPRESSIONS} TT_LSAN_TEXT)
set(TT_LSAN_SOURCE ${PROJECT_BINARY_DIR}/lsan_default_suppressions.cpp)
# The drivers Mesa loads are unloaded again before LeakSanitizer reports, which leaves their leaks
# without a library name to suppress them by: in these builds a library, once loaded, stays.
# GCC 12's sanitizer runtime misreads some of this glibc's dynamic TLS blocks when it follows
# __tls_get_addr: a garbage block range made the leak checker's tracer crash at exit ("Tracer caught
# signal 11"), so it does not follow them (static TLS and every stack are still scanned).
file(CONFIGURE OUTPUT ${TT_LSAN_SOURCE} CONTENT
  "extern \"C\" const char* __lsan_default_suppressions() {\n    return R\"supp(@TT_LSAN_TEXT@)supp\";\n}\n\
extern \"C\" const char* __asan_default_options() { return \"intercept_tls_get_addr=0\"; }\n\
extern \"C\" int dlclose(void*) { return 0; }\n" @ONLY)

function(tt_add_lsan_suppressions dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${TT_LSAN_SOURCE})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    tt_add_lsan_suppressions(${subdir})
  endforeach()
endfunction()
tt_add_lsan_suppressions(${PROJECT_SOURCE_DIR})
