// What the table suites share: the real script loader loaded by file name and
// published as the hub's loader, the program-wide trace caught, and a fresh
// working folder for the data files.
#pragma once

#include "outside/Logvane/ITrace.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace config2
{
class CRecordingTrace final : public ITrace
{
public:
    void Output(const char* text, int, int, int, int, int) override { lines.push_back(text ? text : ""); }
    void Release() override {}
    std::vector<std::string> lines;
};

// Cells joined by tabs.
std::string Row(std::initializer_list<std::string> cells);
// Rows joined by line ends.
std::string Rows(const std::vector<std::string>& rows);
// A row of count cells: cell c is value(c).
std::string NumberRow(int count, int (*value)(int column));

// Hands every load to the sink's second operation, as a reload by the loader would.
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

class ConfigTableTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a data file below the working folder (texts are already GBK bytes).
    void Write(const std::string& relative, const std::string& content);
    // The trace lines of the program-wide trace since the last call.
    std::vector<std::string> TakeTrace();
    // Runs sink's reload operation on the file through the real loader.
    BOOL Reload(const char* path, IScriptSink* sink);
    // Runs the loader's first operation on the file: a plain load of sink.
    BOOL LoadThrough(const char* path, IScriptSink* sink);
    // Hides the loader from the tables for the rest of the test.
    void DropLoader();

    test::TempFolder m_Folder;
    test::ScopedCwd m_Cwd{m_Folder.Path()};
    CRecordingTrace m_Trace;       // the program-wide trace
    CRecordingTrace m_LoaderTrace; // the loader's own complaints
    HMODULE m_hModule = nullptr;
    IScriptLoader* m_pLoader = nullptr;

private:
    ITrace* m_pSavedTrace = nullptr;
    IScriptLoader* m_pSavedLoader = nullptr;
};
} // namespace config2
