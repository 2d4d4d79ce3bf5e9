add_executable(BellvarBench BellvarBench.cpp)
target_link_libraries(BellvarBench PRIVATE benchmark::benchmark_main Platform)
add_dependencies(BellvarBench Bellvar)
