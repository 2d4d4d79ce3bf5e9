add_executable(EntravaBench EntravaBench.cpp $<TARGET_OBJECTS:EntravaObjects>)
target_link_libraries(EntravaBench PRIVATE benchmark::benchmark_main ClientCommon Basemix Panelry Platform)
