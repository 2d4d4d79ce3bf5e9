add_executable(BellvarTests outside/BellvarTests.cpp)
target_link_libraries(BellvarTests PRIVATE TestSupport GTest::gtest_main Platform)
add_dependencies(BellvarTests Bellvar)
add_test(NAME BellvarTests COMMAND BellvarTests)
