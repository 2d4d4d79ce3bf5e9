# Riding, other lookup and pet tables and the manager's pet computations,
# through the real script loader.
add_executable(ConfigTests3
  $<TARGET_OBJECTS:GameObjects>
  config/Config3Fixture.cpp
  config/ConfigFixture.cpp
  config/Config3LookupTests.cpp
  config/Config3ManagerTests.cpp
  config/Config3PetPropTests.cpp
  config/Config3PetTableTests.cpp
  config/Config3RidingTests.cpp
  config/Config3SkillAreaTests.cpp)
target_link_libraries(ConfigTests3 PRIVATE GameObjects TestSupport GTest::gtest_main)
add_dependencies(ConfigTests3 Novaleaf)
add_test(NAME ConfigTests3 COMMAND ConfigTests3)
