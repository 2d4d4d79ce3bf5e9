// Crash-dump library stand-in: one handler for the process that keeps the
// registered report sinks.
#include "outside/Faultbox/ICrashHandler.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{
class CCrashHandler : public ICrashHandler
{
  public:
    void RegisterSink(ICrashReportSink* sink) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (sink && std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end())
            m_sinks.push_back(sink);
    }

    void UnregisterSink(ICrashReportSink* sink) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
    }

    size_t SinkCount()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_sinks.size();
    }

  private:
    std::mutex m_lock;
    std::vector<ICrashReportSink*> m_sinks;
};

CCrashHandler g_handler;
} // namespace

extern "C" ICrashHandler* CreateFaultbox()
{
    return &g_handler;
}

// Inspection for tests: how many sinks are registered now.
extern "C" int FaultboxSinkCount()
{
    return static_cast<int>(g_handler.SinkCount());
}
