# Monster, creature, actor and equipment-side tables, through the real script loader.
add_executable(ConfigTests2
  $<TARGET_OBJECTS:GameObjects>
  config/Config2ActorTests.cpp
  config/Config2CreatureTests.cpp
  config/Config2EquipmentTests.cpp
  config/Config2Fixture.cpp
  config/ConfigFixture.cpp
  config/Config2GemTests.cpp
  config/Config2ManagerTests.cpp
  config/Config2MonsterTests.cpp)
target_link_libraries(ConfigTests2 PRIVATE GameObjects TestSupport GTest::gtest_main)
add_dependencies(ConfigTests2 Novaleaf)
add_test(NAME ConfigTests2 COMMAND ConfigTests2)
