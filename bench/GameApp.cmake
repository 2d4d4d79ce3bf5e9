add_executable(GameAppBench GameAppBench.cpp $<TARGET_OBJECTS:GameObjects>)
target_link_libraries(GameAppBench PRIVATE GameObjects benchmark::benchmark_main)
add_dependencies(GameAppBench Game)
