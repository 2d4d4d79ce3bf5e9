# The things tests: the real libEntrava.so loaded by file name, and the
# library's code linked in for what the export alone does not reach.
add_executable(ThingsTests
  $<TARGET_OBJECTS:EntravaObjects>
  fuzz/ThingsBufferFuzz.cpp
  things/ArchiveTests.cpp
  things/BinderTests.cpp
  things/BufferFuzzTests.cpp
  things/EntryTests.cpp
  things/FacadeTests.cpp
  things/FactoryTests.cpp
  things/PartContainerTests.cpp
  things/PartLifeTests.cpp
  things/PartSample.cpp
  things/PartTestHub.cpp
  things/RecordTests.cpp
  things/ThingClassTests.cpp
  things/ThingMessageTests.cpp
  things/ThingsTestHub.cpp
)
target_link_libraries(ThingsTests PRIVATE TestSupport GTest::gtest_main ClientCommon Basemix Platform)
add_dependencies(ThingsTests Entrava Bellvar Tickrow)
# The part tests load the container library and the part-making libraries.
add_dependencies(ThingsTests Holdcask Recharra Condara Craftlin Kinfold Fraymark Dextrell)
add_test(NAME ThingsTests COMMAND ThingsTests)
