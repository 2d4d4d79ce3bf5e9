// Common library stand-in: the system log keeps its lines in memory.
#include "outside/Basemix/Basemix.h"
#include "outside/Basemix/BasemixTestHooks.h"

#include <mutex>
#include <string>
#include <vector>

namespace {
struct SysLog
{
    std::mutex lock;
    std::vector<std::string> lines;
};

SysLog& Log()
{
    // Built on the first call and kept until the program ends, so a line can be saved even while
    // other static objects are still being constructed.
    static SysLog log;
    return log;
}
} // namespace

extern "C" void SysLogSave(const char* text)
{
    std::lock_guard<std::mutex> guard(Log().lock);
    // A null text still adds a line, an empty one, so the count grows by one for each call.
    Log().lines.emplace_back(text ? text : "");
}

extern "C" int BasemixSysLogCount()
{
    std::lock_guard<std::mutex> guard(Log().lock);
    return static_cast<int>(Log().lines.size());
}

extern "C" const char* BasemixSysLogLine(int index)
{
    std::lock_guard<std::mutex> guard(Log().lock);
    // With two lines stored, 0 and 1 are valid, while -1 and 2 give null.
    if (index < 0 || index >= static_cast<int>(Log().lines.size()))
        return nullptr;
    return Log().lines[static_cast<size_t>(index)].c_str();
}

extern "C" void BasemixSysLogClear()
{
    std::lock_guard<std::mutex> guard(Log().lock);
    Log().lines.clear();
}
