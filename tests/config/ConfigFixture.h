// What every configuration suite shares: the real script loader, loaded by
// file name, behind a recording loader published as the hub's loader; the
// program-wide trace caught; a fresh working folder for the data files.
#pragma once

#include "tests/common/RecordingTrace.h"
#include "tests/common/ReloadSink.h"

#include "outside/Logvane/ITrace.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace configtest {
using CTraceLines = test::RecordingTrace;

// Forwards to the real loader and keeps every path it was asked for.
class CRecordingLoader final : public IScriptLoader
{
  public:
    BOOL LoadScript(const char* path, IScriptSink* sink) override
    {
        journal.push_back(path ? path : "");
        return m_pTarget ? m_pTarget->LoadScript(path, sink) : FALSE;
    }
    void Release() override {}

    IScriptLoader* m_pTarget = nullptr;
    std::vector<std::string> journal;
};

// Cells joined by tabs; rows ended by "\r\n". Texts are GBK already.
std::string Row(const std::vector<std::string>& cells);
std::string Rows(const std::vector<std::string>& rows);

class ConfigTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a data file below the working folder.
    void Write(const std::string& relative, const std::string& content);
    // Lines the program-wide trace got since the last call.
    std::vector<std::string> TakeTrace();
    // The real loader handing one file to sink, past the recorder.
    BOOL LoadThrough(const char* path, IScriptSink* sink);
    // The same through the sink's reload operation.
    BOOL Reload(const char* path, IScriptSink* sink);
    // Hides the loader from the tables for the rest of the test.
    void DropLoader();

    test::TempFolder m_Folder;
    test::ScopedCwd m_Cwd{m_Folder.Path()};
    CTraceLines m_Trace;       // the program-wide trace
    CTraceLines m_LoaderTrace; // the loader's own complaints
    CRecordingLoader m_Loader;
    HMODULE m_hModule = nullptr;
    IScriptLoader* m_pRealLoader = nullptr;

  private:
    ITrace* m_pSavedTrace = nullptr;
    IScriptLoader* m_pSavedLoader = nullptr;
};
} // namespace configtest
