# Imported by Entrava at load time, not bound by a holder.
add_stand_in(Basemix outside/Basemix/Basemix.cpp)
