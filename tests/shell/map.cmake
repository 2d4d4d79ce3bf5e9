# The map holder: loading and changing maps, its failures and its shutdown,
# the map files, the whole-file reader and the bitmap loader.
add_executable(MapTests
  $<TARGET_OBJECTS:GameObjects>
  shell/MapBitmapTests.cpp
  shell/MapFailureTests.cpp
  shell/MapFileTests.cpp
  shell/MapLoadTests.cpp)
target_link_libraries(MapTests PRIVATE GameObjects TestSupport GTest::gtest_main)
# Every library of the program: the start-up binds them all; the fixtures
# stand in for failing libraries.
add_dependencies(MapTests Game FixtureModule FixtureFactoryZero FixtureFactoryThrow)
add_test(NAME MapTests COMMAND MapTests)
