# The game application: start-up, commands, messages and the frame step,
# with the canvas library and the platform pieces they use.
add_executable(GameAppTests
  $<TARGET_OBJECTS:GameObjects>
  shell/GameAppCanvasTests.cpp
  shell/GameAppCommandTests.cpp
  shell/GameAppFrameTests.cpp
  shell/GameAppInitTests.cpp
  shell/GameAppMessageTests.cpp
  shell/GameAppPlatformTests.cpp
  shell/GameAppRunTests.cpp)
target_link_libraries(GameAppTests PRIVATE GameObjects TestSupport GTest::gtest_main)
# Every library of the program: the start-up binds them all.
add_dependencies(GameAppTests Game)
add_test(NAME GameAppTests COMMAND GameAppTests)
