/*
 * Builds the tab-separated data text and the surroundings in which each configuration test runs.
 * SetUp creates the real loader, puts the recorder in front of it and publishes the recorder and
 * the catching trace through the globals; TearDown puts the earlier pointers back. A table's own
 * Load thus appears in the journal, while LoadThrough and Reload go straight to the real loader
 * and leave no entry.
 */
#include "tests/config/ConfigFixture.h"

#include "tests/config/ConfigTestHub.h"

namespace configtest {
std::string Row(const std::vector<std::string>& cells)
{
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i)
        row += (i ? "\t" : "") + cells[i];
    return row;
}

std::string Rows(const std::vector<std::string>& rows)
{
    std::string text;
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text;
}

void ConfigTest::SetUp()
{
    m_hModule = LoadLibraryA("Novaleaf.dll");
    ASSERT_NE(m_hModule, nullptr);
    auto create =
        reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(m_hModule, "CreateNovaleafManager"));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create(&m_pRealLoader, nullptr, &m_LoaderTrace));
    m_Loader.m_pTarget = m_pRealLoader;
    m_pSavedLoader = g_ConfigHub.m_pScriptManager;
    g_ConfigHub.m_pScriptManager = &m_Loader;
    m_pSavedTrace = g_ConfigTrace.m_pTrace;
    g_ConfigTrace.m_pTrace = &m_Trace;
}

void ConfigTest::TearDown()
{
    g_ConfigTrace.m_pTrace = m_pSavedTrace;
    g_ConfigHub.m_pScriptManager = m_pSavedLoader;
    // The loader's code lives in the module, so it is released before the library is freed. The
    // null checks cover a SetUp that stopped early.
    if (m_pRealLoader)
        m_pRealLoader->Release();
    if (m_hModule)
        FreeLibrary(m_hModule);
}

void ConfigTest::Write(const std::string& relative, const std::string& content)
{
    test::WriteFile(m_Folder / relative, content);
}

std::vector<std::string> ConfigTest::TakeTrace()
{
    std::vector<std::string> lines;
    lines.swap(m_Trace.texts);
    return lines;
}

BOOL ConfigTest::LoadThrough(const char* path, IScriptSink* sink)
{
    return m_pRealLoader->LoadScript(path, sink);
}

BOOL ConfigTest::Reload(const char* path, IScriptSink* sink)
{
    test::ReloadSink reload(sink);
    return m_pRealLoader->LoadScript(path, &reload);
}

void ConfigTest::DropLoader()
{
    g_ConfigHub.m_pScriptManager = nullptr;
}
} // namespace configtest
