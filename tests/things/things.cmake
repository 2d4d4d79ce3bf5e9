# The things tests: the real libEntrava.so loaded by file name, and the
# library's code linked in for what the export alone does not reach.
add_executable(ThingsTests
  $<TARGET_OBJECTS:EntravaObjects>
  fuzz/ThingsBufferFuzz.cpp
  things/ArchiveTests.cpp
  things/BinderTests.cpp
  things/BoxPopedomTests.cpp
  things/BoxTests.cpp
  things/BufferFuzzTests.cpp
  things/ChunnelTests.cpp
  things/EntryTests.cpp
  things/FacadeTests.cpp
  things/FactoryTests.cpp
  things/GoodsCostumeTests.cpp
  things/GoodsGradedTests.cpp
  things/GoodsMedicamentTests.cpp
  things/GoodsTestWorld.cpp
  things/GoodsTests.cpp
  things/MetasoulTests.cpp
  things/MapItemViewTests.cpp
  things/MapThingTestHub.cpp
  things/PartContainerTests.cpp
  things/PartLifeTests.cpp
  things/PartSample.cpp
  things/PartTestHub.cpp
  things/RecordTests.cpp
  things/StallTests.cpp
  things/ThingClassTests.cpp
  things/ThingMessageTests.cpp
  things/ThingsTestHub.cpp
)
target_link_libraries(ThingsTests PRIVATE TestSupport GTest::gtest_main ClientCommon Basemix Panelry Platform)
add_dependencies(ThingsTests Entrava Bellvar Tickrow)
# The map things' tests load the item class factory, the map view and the canvas library.
add_dependencies(ThingsTests Groundel Chartel Pictrel)
# The part tests load the container library and the part-making libraries.
add_dependencies(ThingsTests Holdcask Recharra Condara Craftlin Kinfold Fraymark Dextrell)
# The goods tests load the effect library.
add_dependencies(ThingsTests Glimmar)
add_test(NAME ThingsTests COMMAND ThingsTests)
