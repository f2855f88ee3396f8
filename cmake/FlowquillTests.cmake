include(GoogleTest)

# flowquill_test(NAME SOURCES... LIBS libs...)
# A GoogleTest program whose cases are registered with CTest one by one. Every case runs with
# the environment CI uses, so a bare `ctest` behaves the same, and with a settings folder of the
# build tree's own: the tests never read or write the user's settings, and two checkouts never
# share theirs.
function(flowquill_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} flowquill_testkit GTest::gtest GTest::gmock GTest::gtest_main)
  # The environment goes in front of each case's command line: the test properties that
  # gtest_discover_tests writes would split a list of variables.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;FLOWQUILL_DATA=${FLOWQUILL_DATA_DIR};FLOWQUILL_HOME=${CMAKE_BINARY_DIR}/test-home")
  # Each case is registered under GoogleTest's own name (its suite's name generator names it by what
  # it tests), without the printed parameter: CTest would append that as bytes for a case table.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# flowquill_collector_test(TARGET [FILTER pattern])
# Runs the GoogleTest program TARGET once more as one CTest entry, TARGET_aggressive_gc, with
# Qt's script engine collecting garbage at every allocation (QV4_MM_AGGRESSIVE_GC=1): a value
# the script host keeps across a point where the engine may collect then fails at once instead
# of now and then. FILTER picks the cases (a --gtest_filter pattern; all of them by default).
function(flowquill_collector_test target)
  cmake_parse_arguments(G "" "FILTER" "" ${ARGN})
  if(NOT G_FILTER)
    set(G_FILTER "*")
  endif()
  add_test(NAME ${target}_aggressive_gc
           COMMAND ${CMAKE_COMMAND} -E env QV4_MM_AGGRESSIVE_GC=1 QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
                   FLOWQUILL_DATA=${FLOWQUILL_DATA_DIR} FLOWQUILL_HOME=${CMAKE_BINARY_DIR}/test-home
                   $<TARGET_FILE:${target}> --gtest_filter=${G_FILTER})
endfunction()
