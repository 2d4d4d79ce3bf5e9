#include "tests/config/Config2Fixture.h"

#include "shell/Globals.h"

namespace config2
{
std::string Row(std::initializer_list<std::string> cells)
{
    std::string row;
    bool first = true;
    for (const std::string& cell : cells)
    {
        row += (first ? "" : "\t") + cell;
        first = false;
    }
    return row;
}

std::string Rows(const std::vector<std::string>& rows)
{
    std::string text;
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text;
}

std::string NumberRow(int count, int (*value)(int column))
{
    std::string row;
    for (int c = 0; c < count; ++c)
        row += (c ? "\t" : "") + std::to_string(value(c));
    return row;
}

void ConfigTableTest::SetUp()
{
    m_hModule = LoadLibraryA("Novaleaf.dll");
    ASSERT_NE(m_hModule, nullptr);
    auto create = reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(m_hModule, "CreateNovaleafManager"));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create(&m_pLoader, nullptr, &m_LoaderTrace));
    m_pSavedLoader = g.m_pScriptManager;
    g.m_pScriptManager = m_pLoader;
    m_pSavedTrace = g_Trace.m_pTrace;
    g_Trace.m_pTrace = &m_Trace;
}

void ConfigTableTest::TearDown()
{
    g_Trace.m_pTrace = m_pSavedTrace;
    g.m_pScriptManager = m_pSavedLoader;
    if (m_pLoader)
        m_pLoader->Release();
    if (m_hModule)
        FreeLibrary(m_hModule);
}

void ConfigTableTest::Write(const std::string& relative, const std::string& content)
{
    test::WriteFile(m_Folder / relative, content);
}

std::vector<std::string> ConfigTableTest::TakeTrace()
{
    std::vector<std::string> lines;
    lines.swap(m_Trace.lines);
    return lines;
}

BOOL ConfigTableTest::Reload(const char* path, IScriptSink* sink)
{
    CReloadSink reload(sink);
    return m_pLoader->LoadScript(path, &reload);
}

BOOL ConfigTableTest::LoadThrough(const char* path, IScriptSink* sink)
{
    return m_pLoader->LoadScript(path, sink);
}

void ConfigTableTest::DropLoader()
{
    g.m_pScriptManager = nullptr;
}
} // namespace config2
