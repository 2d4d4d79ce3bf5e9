add_executable(HoldcaskTests outside/HoldcaskTests.cpp)
target_link_libraries(HoldcaskTests PRIVATE TestSupport GTest::gtest_main ClientCommon Platform)
add_dependencies(HoldcaskTests Holdcask Bellvar)
add_test(NAME HoldcaskTests COMMAND HoldcaskTests)
