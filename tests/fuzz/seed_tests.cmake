# Every fuzz entry point runs over its seed folder as an ordinary test, with any compiler.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
foreach(name IN LISTS TT_FUZZ_TARGETS)
  add_executable(fuzz_seeds_${name}
    ${CMAKE_CURRENT_LIST_DIR}/${name}_fuzz.cpp ${CMAKE_CURRENT_LIST_DIR}/seed_driver.cpp)
  target_link_libraries(fuzz_seeds_${name} PRIVATE ${TT_FUZZ_LIBS_${name}} tt_warnings)
  add_test(NAME fuzz_seeds.${name} COMMAND fuzz_seeds_${name} ${CMAKE_CURRENT_LIST_DIR}/seeds/${name})
endforeach()
