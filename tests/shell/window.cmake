# The main window, its frameless shape and caption buttons, and screenshots,
# through the real platform, canvas, chat and JPEG libraries.
add_executable(WindowTests
  $<TARGET_OBJECTS:GameObjects>
  shell/FrameButtonTests.cpp
  shell/FrameRegionTests.cpp
  shell/ScreenshotTests.cpp
  shell/WindowCreateTests.cpp
  shell/WindowPlatformTests.cpp
  shell/WindowProcTests.cpp)
target_link_libraries(WindowTests PRIVATE GameObjects TestSupport GTest::gtest_main jpeg)
add_dependencies(WindowTests Game)
add_test(NAME WindowTests COMMAND WindowTests)
