// What the war-soul, weapon-soul, sale and guardian suites share: the real
// script loader, loaded by file name, behind a recording loader published as
// the hub's loader; the program-wide trace caught; a fresh working folder; a
// scripted random source.
#pragma once

#include "config/RandomSource.h"
#include "outside/Logvane/ITrace.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace config4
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

// Hands every load to the sink's second operation, as a reload would.
class CReloadSink final : public IScriptSink
{
public:
    explicit CReloadSink(IScriptSink* target) : m_pTarget(target) {}
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override
    {
        return m_pTarget->OnScriptReloaded(table, document, fileName);
    }
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override
    {
        return m_pTarget->OnScriptReloaded(table, document, fileName);
    }

private:
    IScriptSink* m_pTarget;
};

// Draws the queued values in order (then 0), and records every reseed.
struct SScriptedRandom
{
    std::deque<int> draws;
    std::vector<unsigned> seeds;
    DWORD tickCount = 0;
    int drawn = 0;
};
// The one the scripted source reads (the random source is program-wide).
extern SScriptedRandom g_Random;

// Cells joined by tabs; rows ended by "\r\n". Texts are GBK already.
std::string Row(const std::vector<std::string>& cells);
std::string Rows(const std::vector<std::string>& rows);
// Cells from numbers.
std::vector<std::string> Cells(const std::vector<int>& numbers);
std::string NumberRow(const std::vector<int>& numbers);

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
    // The same through the sink's reload operation.
    BOOL Reload(const char* path, IScriptSink* sink);
    // The guardian draws take their values from g_Random until the test ends.
    void ScriptRandom();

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
} // namespace config4
