include(GoogleTest)

# flowquill_test(NAME SOURCES... LIBS libs...)
# A GoogleTest program whose cases are registered with CTest one by one. Every case runs with
# the environment CI uses, so a bare `ctest` behaves the same.
function(flowquill_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} flowquill_testkit GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;FLOWQUILL_DATA=${FLOWQUILL_DATA_DIR}")
endfunction()
