# The fuzzing harnesses: each tests/fuzz/<Name>Fuzz.cpp gives one parser of outside input to
# libFuzzer (LLVMFuzzerTestOneInput), seeded from the small valid files in tests/fuzz/seeds/<Name>/.
#  - With DRAVIK_FUZZ (clang++), each is the libFuzzer program fuzz_<Name>; the target "fuzzers"
#    builds them all, and tools/fuzz.sh runs them.
#  - Otherwise each replays its seeds, and the inputs kept there from earlier findings, as the
#    test fuzz.<Name>.seeds, so the harnesses keep building and their checks keep holding.
file(GLOB dravik_fuzz_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*Fuzz.cpp)
add_custom_target(fuzzers)
foreach(src ${dravik_fuzz_srcs})
  get_filename_component(file ${src} NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" name ${file})
  if(DRAVIK_FUZZ)
    add_executable(fuzz_${name} ${src})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} ${src} ${CMAKE_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
    add_test(NAME fuzz.${name}.seeds COMMAND fuzz_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/${name})
  endif()
  target_compile_options(fuzz_${name} PRIVATE ${DRAVIK_WARNINGS})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(fuzz_${name} PRIVATE dravik_engine dravik_services dravik_platform)
  add_dependencies(fuzzers fuzz_${name})
endforeach()
