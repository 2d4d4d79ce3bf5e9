# War-soul, weapon-soul and inner-elixir, sale and guardian tables, through the
# real script loader.
add_executable(ConfigTests4
  $<TARGET_OBJECTS:GameObjects>
  config/Config4Fixture.cpp
  config/ConfigFixture.cpp
  config/Config4GuardianTests.cpp
  config/Config4ManagerTests.cpp
  config/Config4SaleTests.cpp
  config/Config4WarSoulTests.cpp
  config/Config4WeaponSoulTests.cpp)
target_link_libraries(ConfigTests4 PRIVATE GameObjects TestSupport GTest::gtest_main)
add_dependencies(ConfigTests4 Novaleaf)
add_test(NAME ConfigTests4 COMMAND ConfigTests4)
