add_executable(TickrowTests outside/TickrowTests.cpp)
target_link_libraries(TickrowTests PRIVATE TestSupport GTest::gtest_main Platform)
add_dependencies(TickrowTests Tickrow)
add_test(NAME TickrowTests COMMAND TickrowTests)
