# Script values, the table base, the manager, the goods and map tables,
# through the real script loader.
add_executable(ConfigTests1
  $<TARGET_OBJECTS:GameObjects>
  config/ConfigFixture.cpp
  config/Config1GoodsTests.cpp
  config/Config1ManagerTests.cpp
  config/Config1MapInfoTests.cpp
  config/Config1ScriptValueTests.cpp
  config/Config1SinkTests.cpp)
target_link_libraries(ConfigTests1 PRIVATE GameObjects TestSupport GTest::gtest_main)
add_dependencies(ConfigTests1 Novaleaf Logvane Hollin Faultbox Steerly)
add_test(NAME ConfigTests1 COMMAND ConfigTests1)
