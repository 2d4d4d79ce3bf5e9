# The game application: start-up, commands, messages and the frame step.
add_executable(GameAppTests
  $<TARGET_OBJECTS:GameObjects>
  shell/GameAppFrameTests.cpp)
target_link_libraries(GameAppTests PRIVATE GameObjects TestSupport GTest::gtest_main)
add_dependencies(GameAppTests Game)
add_test(NAME GameAppTests COMMAND GameAppTests)
