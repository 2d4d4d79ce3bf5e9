// What the goods, map and manager suites share: the real script loader, loaded
// by file name, behind a recording loader that is published as the hub's
// loader; the program-wide trace caught; a fresh working folder for data.
#pragma once

#include "outside/Logvane/ITrace.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace config1
{
class CTraceLines final : public ITrace
{
public:
    void Output(const char* text, int, int, int, int, int) override { lines.push_back(text ? text : ""); }
    void Release() override {}
    std::vector<std::string> lines;
};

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

// Cells joined by tabs, rows ended by "\r\n".
std::string Row(const std::vector<std::string>& cells);
std::string Rows(const std::vector<std::string>& rows);

class ConfigTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void Write(const std::string& relative, const std::string& content);
    // Lines the program-wide trace got since the last call.
    std::vector<std::string> TakeTrace();
    // The real loader handing one file to sink, past the recorder.
    BOOL LoadThrough(const char* path, IScriptSink* sink);

    test::TempFolder m_Folder;
    test::ScopedCwd m_Cwd{m_Folder.Path()};
    CTraceLines m_Trace;
    CTraceLines m_LoaderTrace;
    CRecordingLoader m_Loader;
    HMODULE m_hModule = nullptr;
    IScriptLoader* m_pRealLoader = nullptr;

private:
    ITrace* m_pSavedTrace = nullptr;
    IScriptLoader* m_pSavedLoader = nullptr;
};
} // namespace config1
