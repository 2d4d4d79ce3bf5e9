# Script loader stand-in: .cse tables and .res/.scp documents (pugixml).
find_package(pugixml REQUIRED)
add_stand_in(Novaleaf
  outside/Novaleaf/CCellTable.cpp
  outside/Novaleaf/CCseTable.cpp
  outside/Novaleaf/CResDocument.cpp
  outside/Novaleaf/CResNode.cpp
  outside/Novaleaf/CScriptLoader.cpp
  outside/Novaleaf/GbkText.cpp
  outside/Novaleaf/Novaleaf.cpp)
target_link_libraries(Novaleaf PRIVATE pugixml::pugixml)
# The program is defined after this file is read: wire it once the folder is done.
cmake_language(DEFER CALL add_dependencies Game Novaleaf)
