// A temporary folder of a benchmark program's own, made on the first call and
// removed with all it holds when the program exits.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// Empty when the folder can not be made.
inline const std::string& BenchFolder(const char* program)
{
    static std::string folder;
    if (folder.empty())
    {
        std::string name = (std::filesystem::temp_directory_path() / program).string() + ".XXXXXX";
        if (!mkdtemp(name.data()))
            return folder;
        folder = name;
        atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
    }
    return folder;
}
