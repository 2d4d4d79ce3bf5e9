add_executable(TickrowBench TickrowBench.cpp)
target_link_libraries(TickrowBench PRIVATE benchmark::benchmark_main Platform)
add_dependencies(TickrowBench Tickrow)
