# Entrava: the world-thing library the program loads by file name.
include(outside/Basemix/stand-in.cmake)

# Compiled once: into libEntrava.so and into the things tests.
add_library(EntravaObjects OBJECT
  things/CAvatar.cpp
  things/CBox.cpp
  things/CBoxPopedomManager.cpp
  things/CBufferArchive.cpp
  things/CBufferReader.cpp
  things/CBufferWriter.cpp
  things/CChunnel.cpp
  things/CClientThingFactory.cpp
  things/CContainerBinder.cpp
  things/CCreatureActionManager.cpp
  things/CDistanceTable.cpp
  things/CEquipment.cpp
  things/CEudemonSkill.cpp
  things/CGoodsBase.cpp
  things/CGradedEquipment.cpp
  things/CMedicament.cpp
  things/CMedicamentSub11.cpp
  things/CMedicamentSub14.cpp
  things/CMetasoul.cpp
  things/CMetasoulManager.cpp
  things/CSaintWeaponSoul.cpp
  things/CValuables.cpp
  things/CWarrant.cpp
  things/CWeaponSoul.cpp
  things/GoodsCreators.cpp
  things/GoodsTypes.cpp
  things/CLibrarySubscriptions.cpp
  things/CMapItemViewHelper.cpp
  things/CPropRecord.cpp
  things/CPropRecordList.cpp
  things/CRandomPool.cpp
  things/CStall.cpp
  things/CThingActionCSCManager.cpp
  things/CThingClassInfo.cpp
  things/CThingFacade.cpp
  things/CValueHolder.cpp
  things/ClientMessage.cpp
  things/CreatureActionCSCManager.cpp
  things/PartContainers.cpp
  things/PartLife.cpp
  things/SGUID.cpp
  things/ThingCreators.cpp
  things/ThingEvents.cpp
  things/ThingGlobals.cpp
  things/ThingLibraryEntry.cpp)
# Only the export leaves the library, and nothing in it stays mapped after
# FreeLibrary (no unique symbols), so the program can unload it.
target_compile_options(EntravaObjects PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden -fno-gnu-unique)
target_link_libraries(EntravaObjects PUBLIC ClientCommon Basemix Panelry Platform)

add_library(Entrava SHARED things/Entrava.cpp $<TARGET_OBJECTS:EntravaObjects>)
target_compile_options(Entrava PRIVATE -fvisibility=hidden -fno-gnu-unique)
target_link_libraries(Entrava PRIVATE ClientCommon Basemix Panelry Platform)
# The shell's trace code is linked into the program too: keep this copy to ourselves.
target_link_options(Entrava PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)

add_dependencies(Game Entrava)
