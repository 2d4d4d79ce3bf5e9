add_stand_in(Bellvar
  outside/Bellvar/Bellvar.cpp
  outside/Bellvar/CEventServer.cpp
  outside/Bellvar/CSubscriptionTable.cpp)
add_dependencies(Game Bellvar)
