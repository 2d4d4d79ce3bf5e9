add_executable(NovaleafTests outside/NovaleafTests.cpp)
target_link_libraries(NovaleafTests PRIVATE TestSupport GTest::gtest_main Platform)
add_dependencies(NovaleafTests Novaleaf)
add_test(NAME NovaleafTests COMMAND NovaleafTests)
