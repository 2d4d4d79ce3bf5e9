// The common load step of every table, through the real loader.
#include "config/CScriptSink.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/ConfigFixture.h"

namespace {
using configtest::ConfigTest;

// The smallest table: counts the rows it was handed.
class CRowCounter final : public CScriptSink
{
  public:
    // Opens the common load step to the tests. A failure through Load is traced with its path,
    // while LoadQuiet only returns it.
    BOOL Load(const char* path) { return LoadFile(path); }
    BOOL LoadQuiet(const char* path) { return LoadFileQuiet(path); }
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*) override
    {
        // An XML file arrives as a document without a table. Refusing it here makes the whole load
        // fail.
        if (!table)
            return FALSE;
        rows = CScriptValue(table).GetChildCount();
        return TRUE;
    }
    BOOL OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*) override { return FALSE; }
    // Stays at -1 until a table is handed over, which tells a sink that was not called from one
    // that got no rows.
    int rows = -1;
};

class TableLoad : public ConfigTest
{
};

TEST_F(TableLoad, LoadsThroughTheHubLoader)
{
    Write("Data/Scp/one.cse", configtest::Rows({"编号\t名称"}));
    CRowCounter table;
    // The case differs from the file written above. The loader still finds it, and the journal
    // keeps the requested spelling.
    EXPECT_TRUE(table.Load("Data\\Scp\\One.cse"));
    // The heading counts as a row here, since this sink does not skip it.
    EXPECT_EQ(table.rows, 1) << "a header-only file loads";
    EXPECT_EQ(m_Loader.journal, (std::vector<std::string>{"Data\\Scp\\One.cse"}));
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(TableLoad, RefusedFileIsTracedWithItsPath)
{
    CRowCounter table;
    EXPECT_FALSE(table.Load("Data\\Scp\\missing.cse"));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"加载Data\\Scp\\missing.cse脚本不成功！"}));
    EXPECT_FALSE(table.LoadQuiet("Data\\Scp\\missing.cse"));
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(TableLoad, RejectedFileIsTraced)
{
    Write("Data/Scp/doc.res", "<root/>");
    CRowCounter table; // takes tables only
    // The file is found and parsed, and the refusal comes from the sink. The trace is the same as
    // for a missing file.
    EXPECT_FALSE(table.Load("Data\\Scp\\doc.res"));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"加载Data\\Scp\\doc.res脚本不成功！"}));
}

TEST_F(TableLoad, NoLoaderGivesZeroSilently)
{
    Write("Data/Scp/one.cse", "1\r\n");
    g_ConfigHub.m_pScriptManager = nullptr;
    CRowCounter table;
    EXPECT_FALSE(table.Load("Data\\Scp\\one.cse"));
    EXPECT_FALSE(table.LoadQuiet("Data\\Scp\\one.cse"));
    EXPECT_TRUE(TakeTrace().empty());
    // The file exists, but without a loader the sink is not called.
    EXPECT_EQ(table.rows, -1);
}
} // namespace
