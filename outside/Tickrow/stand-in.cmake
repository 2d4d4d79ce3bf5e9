add_stand_in(Tickrow
  outside/Tickrow/CTimerAxis.cpp
  outside/Tickrow/CTimerAxisAux.cpp
  outside/Tickrow/Tickrow.cpp)
add_dependencies(Game Tickrow)
