# The software cursor and the independent chat window, with the window-system,
# canvas and chat libraries they use.
add_executable(ChatTests
  $<TARGET_OBJECTS:GameObjects>
  shell/ChatRenderTests.cpp
  shell/ChatSettingsTests.cpp
  shell/ChatSlotTests.cpp
  shell/ChatWindowTests.cpp
  shell/CursorImageTests.cpp
  shell/CursorLayerTests.cpp
  shell/CursorThreadTests.cpp)
target_link_libraries(ChatTests PRIVATE GameObjects TestSupport GTest::gtest_main)
# Every library of the program: the start-up binds them all.
add_dependencies(ChatTests Game)
add_test(NAME ChatTests COMMAND ChatTests)
