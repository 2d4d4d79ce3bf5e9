# The crash-report hand-over, the system-information trace, the profiler and
# its log, the display modes, and the platform pieces they stand on.
add_executable(SysPartsTests
  $<TARGET_OBJECTS:GameObjects>
  shell/CrashReportTests.cpp
  shell/CrashProcessTests.cpp
  shell/DisplayModeTests.cpp
  shell/ProfilerTests.cpp
  shell/SystemInfoTests.cpp
  shell/SystemInfoRegistryTests.cpp)
target_link_libraries(SysPartsTests PRIVATE GameObjects TestSupport GTest::gtest_main)
# Every library of the program, the report program and the registry beside them.
add_dependencies(SysPartsTests Game Tellmark)
add_test(NAME SysPartsTests COMMAND SysPartsTests)
