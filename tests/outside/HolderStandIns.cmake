add_executable(HolderStandInTests outside/HolderStandInTests.cpp)
target_link_libraries(HolderStandInTests PRIVATE TestSupport GTest::gtest_main Platform)
add_dependencies(HolderStandInTests Hoardwin Groundel Dextrell Recharra Sonnary Fraymark Condara Glimmar Craftlin
  Sievron Tonicar Playcore Chirrum Mingarra Amicor Holdcask Cohorra Bartrel Kinfold Ledgerim Pictrel Packwold
  FixtureFactoryZero FixtureFactoryThrow FixtureFriendsTwo)
add_test(NAME HolderStandInTests COMMAND HolderStandInTests)
