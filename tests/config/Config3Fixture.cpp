#include "tests/config/Config3Fixture.h"

#include "shell/Globals.h"

namespace config3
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

std::string Xml(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n" + body;
}

void ConfigTableTest::SetUp()
{
    m_hModule = LoadLibraryA("Novaleaf.dll");
    ASSERT_NE(m_hModule, nullptr);
    auto create = reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(m_hModule, "CreateNovaleafManager"));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create(&m_pRealLoader, nullptr, &m_LoaderTrace));
    m_Loader.m_pTarget = m_pRealLoader;
    m_pSavedLoader = g.m_pScriptManager;
    g.m_pScriptManager = &m_Loader;
    m_pSavedTrace = g_Trace.m_pTrace;
    g_Trace.m_pTrace = &m_Trace;
    m_pSavedWorld = g.m_pWorld;
    m_pSavedHero = g.m_pHero;
    m_nSavedClientType = g.m_nClientType;
}

void ConfigTableTest::TearDown()
{
    g.m_nClientType = m_nSavedClientType;
    g.m_pHero = m_pSavedHero;
    g.m_pWorld = m_pSavedWorld;
    g_Trace.m_pTrace = m_pSavedTrace;
    g.m_pScriptManager = m_pSavedLoader;
    if (m_pRealLoader)
        m_pRealLoader->Release();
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
    return m_pRealLoader->LoadScript(path, &reload);
}

BOOL ConfigTableTest::LoadThrough(const char* path, IScriptSink* sink)
{
    return m_pRealLoader->LoadScript(path, sink);
}

void ConfigTableTest::DropLoader()
{
    g.m_pScriptManager = nullptr;
}
} // namespace config3
