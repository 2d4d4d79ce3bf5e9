// Crash-dump library stand-in: one handler for the process that keeps the
// registered report sinks, and a test call that runs a crash report through
// them as the library does after a crash.
#include "outside/Faultbox/FaultboxTestCrash.h"
#include "outside/Faultbox/ICrashHandler.h"
#include "platform/include/PlatformControl.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {
// Keeps bare sink pointers and never deletes them, so a sink must unregister before it is
// destroyed. The lock guards the list alone.
class CCrashHandler : public ICrashHandler
{
  public:
    void RegisterSink(ICrashReportSink* sink) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Null and already registered sinks are ignored, so a sink is called once per report step
        // however often it registers.
        if (sink && std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end())
            m_sinks.push_back(sink);
    }

    void UnregisterSink(ICrashReportSink* sink) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Removing a sink that is not registered changes nothing.
        m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
    }

    // Returns a copy so that callers can call the sinks without holding the lock. A sink that
    // registers or unregisters from its callback would otherwise deadlock, as the mutex is not
    // recursive.
    std::vector<ICrashReportSink*> Sinks()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_sinks;
    }

  private:
    std::mutex m_lock;
    std::vector<ICrashReportSink*> m_sinks;
};

// One report: the file names and log lines the sinks give, the fault they ask about.
class CCrashReportContext : public ICrashReportContext
{
  public:
    void SetLogFileName(const char* name) override { m_logFile = name ? name : ""; }
    void SetDumpFileName(const char* name) override { m_dumpFile = name ? name : ""; }
    // The fault is the SFAULTBOX_CRASH handed to the sinks, passed back as an untyped pointer. The
    // cast is unchecked, so no other pointer may come in.
    DWORD GetFaultValue(void* fault) override { return fault ? Crash(fault)->dwFaultValue : 0; }
    char* GetFaultText(void* fault) override
    {
        if (!fault)
            return m_empty;
        SFAULTBOX_CRASH* crash = Crash(fault);
        // Ends the text in the caller's own record, in case it fills the whole array. The returned
        // pointer lives as long as that record.
        crash->szFaultText[sizeof crash->szFaultText - 1] = '\0';
        return crash->szFaultText;
    }
    void AddLogLine(const char* text) override { m_lines.push_back(text ? text : ""); }
    void GetFaultRecord(void* fault, SCRASH_FAULT_RECORD* record) override
    {
        if (!record)
            return;
        // Clears the record first, so a null fault yields all zeros and a real one sets dwSecond
        // alone.
        memset(record, 0, sizeof *record);
        if (fault)
            record->dwSecond = Crash(fault)->dwRecordWord;
    }

    void WriteFiles() const
    {
        // Binary mode keeps the written line ends as they are; text mode on Windows would turn
        // \r\n into \r\r\n.
        std::ofstream log(PlatformResolvePath(m_logFile.c_str()), std::ios::binary | std::ios::trunc);
        for (const std::string& line : m_lines)
            log << line << "\r\n";
        std::ofstream dump(PlatformResolvePath(m_dumpFile.c_str()), std::ios::binary | std::ios::trunc);
        dump << "FAULTBOX DUMP\r\n";
    }

  private:
    static SFAULTBOX_CRASH* Crash(void* fault) { return static_cast<SFAULTBOX_CRASH*>(fault); }

    // These names hold unless a sink sets others; the last sink to set one wins.
    std::string m_logFile = "crash.log";
    std::string m_dumpFile = "crash.dmp";
    std::vector<std::string> m_lines;
    char m_empty[1] = {'\0'};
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
    return static_cast<int>(g_handler.Sinks().size());
}

// Returns -1 for a null crash, otherwise how many sinks launched a reporter: with three sinks of
// which two return true, 2.
extern "C" int FaultboxReportCrash(SFAULTBOX_CRASH* crash)
{
    if (!crash)
        return -1;
    std::vector<ICrashReportSink*> sinks = g_handler.Sinks();
    CCrashReportContext context;
    for (ICrashReportSink* sink : sinks)
        sink->SetupReportFiles(&context);
    for (ICrashReportSink* sink : sinks)
        sink->WriteExtraInfo(&context, crash);
    // Both files are written and closed here, before any reporter is launched that may want to
    // read them.
    context.WriteFiles();
    int launched = 0;
    for (ICrashReportSink* sink : sinks)
        if (sink->LaunchReporter(&context, crash))
            ++launched;
    return launched;
}
