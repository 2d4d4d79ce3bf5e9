# Stand-ins of the libraries the holders bind, one shared library each.
add_stand_in(Hoardwin outside/Hoardwin/Hoardwin.cpp)
add_stand_in(Groundel outside/Groundel/Groundel.cpp)
add_stand_in(Dextrell outside/Dextrell/Dextrell.cpp)
add_stand_in(Recharra outside/Recharra/Recharra.cpp)
add_stand_in(Sonnary outside/Sonnary/Sonnary.cpp)
add_stand_in(Fraymark outside/Fraymark/Fraymark.cpp)
add_stand_in(Condara outside/Condara/Condara.cpp)
add_stand_in(Glimmar outside/Glimmar/Glimmar.cpp)
add_stand_in(Craftlin outside/Craftlin/Craftlin.cpp)
add_stand_in(Sievron outside/Sievron/Sievron.cpp)
add_stand_in(Tonicar outside/Tonicar/Tonicar.cpp)
add_stand_in(Playcore outside/Playcore/Playcore.cpp)
add_stand_in(Chirrum outside/Chirrum/Chirrum.cpp)
add_stand_in(Mingarra outside/Mingarra/Mingarra.cpp)
add_stand_in(Amicor outside/Amicor/Amicor.cpp)
add_stand_in(Holdcask outside/Holdcask/Holdcask.cpp outside/Holdcask/CContainer.cpp outside/Holdcask/CContainerManager.cpp)
add_stand_in(Cohorra outside/Cohorra/Cohorra.cpp)
add_stand_in(Bartrel outside/Bartrel/Bartrel.cpp)
add_stand_in(Kinfold outside/Kinfold/Kinfold.cpp)
add_stand_in(Ledgerim outside/Ledgerim/Ledgerim.cpp)
add_stand_in(Pictrel outside/Pictrel/Pictrel.cpp outside/Pictrel/CBitmap.cpp outside/Pictrel/CBitmapFont.cpp
  outside/Pictrel/CCanvas.cpp outside/Pictrel/BmpDecode.cpp)
add_stand_in(Packwold outside/Packwold/Packwold.cpp)
add_stand_in(Chartel outside/Chartel/Chartel.cpp outside/Chartel/CMapScene.cpp outside/Chartel/CMapFile.cpp)
add_dependencies(Game Chartel)

add_dependencies(Game Hoardwin Groundel Dextrell Recharra Sonnary Fraymark Condara Glimmar Craftlin Sievron Tonicar
  Playcore Chirrum Mingarra Amicor Holdcask Cohorra Bartrel Kinfold Ledgerim Pictrel Packwold)

# The crash-report program, an executable beside the program ("Tellmark.dll" on its command line).
add_executable(Tellmark outside/Tellmark/Tellmark.cpp)
target_link_libraries(Tellmark PRIVATE Platform)
add_dependencies(Game Tellmark)
# The machine's registry, as the program reads it.
configure_file(platform/registry.ini ${CMAKE_BINARY_DIR}/bin/registry.ini COPYONLY)
# The window system's windows, pointer and image loader (the library itself is linked by the program).
target_sources(Panelry PRIVATE outside/Panelry/CImageLoader.cpp outside/Panelry/XCursor.cpp
  outside/Panelry/XWindow.cpp)

# The JPEG library is imported (linked), not loaded by name.
add_stand_in(ijl15 outside/ijl15/ijl15.cpp)
target_link_libraries(ijl15 PRIVATE jpeg)
target_link_libraries(GameObjects PUBLIC ijl15)
