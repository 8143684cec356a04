# The kinds of target that the folders declare.
#
# A build holds bin/, with the host and the programs, and share/, a picture of drive C: from which
# the host fills the user's system folder.

set(TALKDESK_BIN ${PROJECT_BINARY_DIR}/bin)
set(TALKDESK_SHARE ${PROJECT_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${TALKDESK_SHARE}/TALK)

add_custom_target(shipped_files ALL)
add_custom_target(programs)
add_custom_target(benchmarks)
add_custom_target(fuzzers)

# talkdesk_library(name source... [LINKS library...])
function(talkdesk_library name)
  cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
  add_library(${name} STATIC ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# talkdesk_executable(name source... [LINKS library...]): a tool of the build, or a part of another
# kind of target.
function(talkdesk_executable name)
  cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()

# talkdesk_program(Name main.cpp [LINKS library...]): bin/Name, which shows as C:\TALK\NAME.EXE.
function(talkdesk_program name)
  talkdesk_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE platform_client)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALKDESK_BIN})
  add_dependencies(programs ${name})
  string(TOUPPER ${name} dos_name)
  file(CONFIGURE OUTPUT ${TALKDESK_SHARE}/TALK/${dos_name}.EXE CONTENT "talkdesk program ${name}\n")
endfunction()

# talkdesk_ship(TALK/NAME.EXT [COMMAND ...] [DEPENDS ...]): a file of drive C: that the command
# writes to ${TALKDESK_SHARE}/TALK/NAME.EXT. It runs in the folder of the calling CMakeLists.txt.
function(talkdesk_ship destination)
  set(file ${TALKDESK_SHARE}/${destination})
  get_filename_component(folder ${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${file} ${ARGN} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)
  string(MAKE_C_IDENTIFIER "ship_${destination}" target)
  add_custom_target(${target} DEPENDS ${file})
  add_dependencies(shipped_files ${target})
endfunction()

# talkdesk_ship_text(data/name.txt TALK/NAME.EXT): UTF-8 text, shipped in the code page with CR LF.
function(talkdesk_ship_text source destination)
  talkdesk_ship(${destination}
    COMMAND encode_text ${source} ${TALKDESK_SHARE}/${destination}
    DEPENDS encode_text ${source})
endfunction()

# talkdesk_tests(name source... [LINKS library...]): a GoogleTest executable, one test for ctest.
function(talkdesk_tests name)
  if(TALKDESK_TESTS)
    talkdesk_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE platform_testing GTest::gmock_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# talkdesk_fuzzer(name source... [LINKS library...]): a source that defines LLVMFuzzerTestOneInput.
# Without libFuzzer it is a test that feeds the function a short, seeded run of inputs.
function(talkdesk_fuzzer name)
  if(NOT TALKDESK_TESTS)
    return()
  endif()
  talkdesk_executable(${name} ${ARGN})
  add_dependencies(fuzzers ${name})
  if(TALKDESK_LIBFUZZER)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  else()
    target_link_libraries(${name} PRIVATE seeded_fuzz_main)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# talkdesk_benchmark(name source... [LINKS library...]): built and run by hand, by bench/run.
function(talkdesk_benchmark name)
  talkdesk_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE platform_test_machine)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench/bin)
  if(NOT TALKDESK_TESTS)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  add_dependencies(benchmarks ${name})
endfunction()
