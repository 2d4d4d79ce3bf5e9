// The script loader library, loaded by file name, reading real files in a temporary folder.
#include "outside/Logvane/ITrace.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"

#include "tests/common/RecordingTrace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace {
// Keeps every traced line; notes any call whose extra arguments are not the usual ones.
using CRecordingTrace = test::RecordingTrace;

using Check = std::function<BOOL(IScriptTable* table, IScriptDocument* document, const char* fileName)>;

// Runs a test's check while the loaded file is alive.
class CCheckSink final : public IScriptSink
{
  public:
    // The check is stored by value, but whatever a lambda captured by reference must live as long
    // as the sink is used.
    explicit CCheckSink(Check check) : m_Check(std::move(check)) {}
    // The check's answer goes back to the loader, where FALSE makes LoadScript fail. Table and
    // document are valid just for this call, so a test must do its looking in here or copy what it
    // needs.
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override
    {
        // Counted before the check runs, so a rejected file counts as delivered as well.
        ++loaded;
        return m_Check(table, document, fileName);
    }
    // Reloading is not expected; the counter lets a test show that a second load of the same file
    // did not come this way.
    BOOL OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*) override
    {
        ++reloaded;
        return FALSE;
    }

    int loaded = 0;
    int reloaded = 0;

  private:
    Check m_Check;
};

// Gives null when the export is missing or the factory refuses. The caller releases the loader,
// and must do so before it frees the module. The trace may be null, which the test without a trace
// uses.
IScriptLoader* CreateLoader(HMODULE module, ITrace* trace)
{
    auto create =
        reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(module, "CreateNovaleafManager"));
    IScriptLoader* loader = nullptr;
    if (!create || !create(&loader, nullptr, trace))
        return nullptr;
    return loader;
}

// Compares the whole cell byte by byte, so a stale number or pointer shows even when the kind is
// right. A null pointer is no cell and gives false.
bool IsZeroedNone(const SCRIPT_VALUE* cell)
{
    static const unsigned char zero[sizeof(SCRIPT_VALUE)] = {};
    return cell && memcmp(cell, zero, sizeof(zero)) == 0;
}

// A file is a table whose cells are rows, and each row holds a table of its own. A row that is no
// table, such as the zeroed cell for an index past the end, gives null. A column out of range
// still gives a cell, a zeroed one.
SCRIPT_VALUE* CellAt(IScriptTable* file, int row, int column)
{
    SCRIPT_VALUE* rowCell = file->GetAt(row);
    if (rowCell->nKind != SCRIPT_TABLE || !rowCell->pTable)
        return nullptr;
    return rowCell->pTable->GetAt(column);
}

// The marker makes a missing or converted cell fail the comparison with a readable message and
// keeps a null pointer out of the string.
std::string TextAt(IScriptTable* file, int row, int column)
{
    SCRIPT_VALUE* cell = CellAt(file, row, column);
    if (!cell || cell->nKind != SCRIPT_TEXT || !cell->pszText)
        return "<not text>";
    return cell->pszText;
}

// One number per line of the file, 0 for an empty line and -1 for a row that is no table, so "a",
// a blank line and "b" give 1, 0, 1.
std::vector<int> RowCounts(IScriptTable* file)
{
    std::vector<int> counts;
    for (int r = 0; r < file->GetCount(); ++r)
    {
        SCRIPT_VALUE* row = file->GetAt(r);
        counts.push_back(row->nKind == SCRIPT_TABLE ? row->pTable->GetCount() : -1);
    }
    return counts;
}

// Every row's cells as texts, "<none>" for a zeroed none cell.
std::vector<std::vector<std::string>> RowTexts(IScriptTable* file, int from = 0)
{
    // Copies the texts, so the result can be kept after the load has ended. The from parameter
    // skips leading rows, which the read block test uses to leave out its filler.
    std::vector<std::vector<std::string>> rows;
    for (int r = from; r < file->GetCount(); ++r)
    {
        std::vector<std::string>& row = rows.emplace_back();
        // Goes straight to the row's table, so it is meant for files in which each row is known to
        // be one.
        for (int c = 0; c < file->GetAt(r)->pTable->GetCount(); ++c)
            row.push_back(IsZeroedNone(CellAt(file, r, c)) ? "<none>" : TextAt(file, r, c));
    }
    return rows;
}

// Gives each test its own folder as the current one, a trace that records and a fresh loader.
// Files are written under that folder and loaded by relative path.
class NovaleafTest : public ::testing::Test
{
  protected:
    // A failed assertion ends the set-up with the remaining pointers still null, which is why
    // TearDown checks each of them.
    void SetUp() override
    {
        m_hModule = LoadLibraryA("Novaleaf.dll");
        ASSERT_NE(m_hModule, nullptr);
        m_pLoader = CreateLoader(m_hModule, &m_Trace);
        ASSERT_NE(m_pLoader, nullptr);
    }
    // The loader's code lives in the module, so it is released first. The trace is a member and
    // still exists at that moment.
    void TearDown() override
    {
        if (m_pLoader)
            m_pLoader->Release();
        if (m_hModule)
            FreeLibrary(m_hModule);
    }

    // Takes a path with forward slashes below the temporary folder; the loads may name the same
    // file with backslashes or in another case.
    void Write(const std::string& relative, const std::string& content)
    {
        test::WriteFile(m_Folder / relative, content);
    }

    // Expects a failed load that reached no sink and left one trace line naming the file.
    void ExpectRefused(const char* path)
    {
        // Would accept anything, so a failed load can be put down to the loader and not to the
        // sink.
        CCheckSink sink([](IScriptTable*, IScriptDocument*, const char*) { return TRUE; });
        // Clears the texts alone, so that the count of one below speaks of this load.
        m_Trace.texts.clear();
        EXPECT_FALSE(m_pLoader->LoadScript(path, &sink));
        EXPECT_EQ(sink.loaded, 0);
        // Ends the helper when the count is wrong, because the next line reads the first text.
        ASSERT_EQ(m_Trace.texts.size(), 1u);
        EXPECT_NE(m_Trace.texts[0].find(path), std::string::npos) << m_Trace.texts[0];
        for (const std::array<int, 4>& arguments : m_Trace.arguments)
            EXPECT_EQ(arguments, (std::array<int, 4>{9, 0, 1, 1}));
        for (const test::TraceLine& line : m_Trace.lines)
            EXPECT_EQ(line.colour, 0xFF0000);
    }

    test::TempFolder m_Folder;
    // Declared after the folder because it is initialised with the folder's path, and members are
    // initialised in order of declaration. It is also undone before the folder goes.
    test::ScopedCwd m_Cwd{m_Folder.Path()};
    CRecordingTrace m_Trace;
    HMODULE m_hModule = nullptr;
    IScriptLoader* m_pLoader = nullptr;
};

// Writes one file with a header, an empty cell in the middle of a row, a blank line, a line ending
// in CR LF and a row that begins with empty cells, and then looks at every kind of cell.
TEST_F(NovaleafTest, TableKeepsEveryRowCellAndText)
{
    Write("Data/Scp/monster.cse", "编号\t名字\t等级\n"
                                  "1001\t狼王\t\t-5\n"
                                  "\n"
                                  "7\r\n"
                                  "\t\t尾\n");
    CCheckSink sink([](IScriptTable* file, IScriptDocument* document, const char*) {
        EXPECT_EQ(document, nullptr);
        // The blank line is a row with no cells, so the line "7" after it has index 3. In the
        // second line two tabs in a row enclose an empty cell, which makes four.
        EXPECT_EQ(RowCounts(file), (std::vector<int>{3, 4, 0, 1, 3}));
        EXPECT_EQ(TextAt(file, 0, 1), "名字"); // the header is a row like any other
        EXPECT_EQ(TextAt(file, 1, 0), "1001");
        EXPECT_EQ(TextAt(file, 1, 1), "\xC0\xC7\xCD\xF5"); // GBK bytes as written
        // An empty cell is not an empty text but a cell of no kind with all its bytes zero.
        EXPECT_TRUE(IsZeroedNone(CellAt(file, 1, 2)));
        EXPECT_EQ(TextAt(file, 1, 3), "-5");
        EXPECT_EQ(TextAt(file, 3, 0), "7");
        EXPECT_TRUE(IsZeroedNone(CellAt(file, 4, 0)));
        EXPECT_EQ(TextAt(file, 4, 2), "尾");
        // Past the end of a row, of an empty row and of the file, and below 0.
        EXPECT_TRUE(IsZeroedNone(CellAt(file, 1, 4)));
        EXPECT_TRUE(IsZeroedNone(CellAt(file, 1, -1)));
        EXPECT_TRUE(IsZeroedNone(CellAt(file, 2, 0)));
        EXPECT_TRUE(IsZeroedNone(file->GetAt(5)));
        EXPECT_TRUE(IsZeroedNone(file->GetAt(-1)));
        return TRUE;
    });
    EXPECT_TRUE(m_pLoader->LoadScript("Data\\Scp\\monster.cse", &sink));
    EXPECT_EQ(sink.loaded, 1);
    // A load that succeeds says nothing.
    EXPECT_TRUE(m_Trace.texts.empty());
}

TEST_F(NovaleafTest, RowsAndCellsFollowLinesAndTabs)
{
    // 300 cells holding their own index, "0" to "299", so a cell that ends up in the wrong column
    // can be seen.
    std::string wide;
    for (int c = 0; c < 300; ++c)
        wide += (c ? "\t" : "") + std::to_string(c);
    // A row has one more cell than its line has tabs, hence 3 for "a", tab, "b", tab and 2 for a
    // lone tab. A line without any characters has 0 cells. A line end at the end of the file does
    // not start another row, and an empty file has none.
    struct Case
    {
        std::string content;
        std::vector<int> counts;
    } cases[] = {
        {"", {}},
        {"a", {1}},
        {"a\n", {1}},
        {"a\r\n\r\nb", {1, 0, 1}},
        {"a\tb\t", {3}},
        {"\t", {2}},
        {"only\theader\n", {2}},
        {wide + "\n", {300}},
    };
    for (const Case& c : cases)
    {
        Write("t.cse", c.content);
        CCheckSink sink([&](IScriptTable* file, IScriptDocument*, const char*) {
            // Shortened so that the wide case does not flood the message.
            EXPECT_EQ(RowCounts(file), c.counts) << "content: " << c.content.substr(0, 40);
            return TRUE;
        });
        EXPECT_TRUE(m_pLoader->LoadScript("t.cse", &sink));
    }
    // The same wide line without a line end: the last cell must be complete even so.
    Write("t.cse", wide);
    CCheckSink sink([](IScriptTable* file, IScriptDocument*, const char*) {
        EXPECT_EQ(TextAt(file, 0, 299), "299");
        return TRUE;
    });
    EXPECT_TRUE(m_pLoader->LoadScript("t.cse", &sink));
}

// Three loads of the same path in a fixed order: the first changes cells in memory, the second
// must not see those changes, and the third must see the file's new content.
TEST_F(NovaleafTest, CellsAreWritableAndEveryLoadReadsTheFileAnew)
{
    Write("Data/Scp/goods.cse", "1001\t狼王\n");
    CCheckSink convert([](IScriptTable* file, IScriptDocument*, const char*) {
        // GetAt hands out the table's own cell and not a copy, so what is written through this
        // pointer shows at the next GetAt.
        SCRIPT_VALUE* id = CellAt(file, 0, 0);
        id->nKind = SCRIPT_INT; // as a reader converts a text cell in place
        id->nInt = 1001;
        EXPECT_EQ(CellAt(file, 0, 0)->nKind, SCRIPT_INT);
        EXPECT_EQ(CellAt(file, 0, 0)->nInt, 1001);
        EXPECT_EQ(TextAt(file, 0, 1), "狼王");
        // A cell past the end can be written to without harm, but the write must not last: asking
        // for it again gives zeros, or a later reader would find 5 in a column that does not
        // exist.
        SCRIPT_VALUE* past = CellAt(file, 0, 9);
        past->nKind = SCRIPT_INT;
        past->nInt = 5;
        EXPECT_TRUE(IsZeroedNone(CellAt(file, 0, 9)));
        return TRUE;
    });
    EXPECT_TRUE(m_pLoader->LoadScript("Data\\Scp\\goods.cse", &convert));

    // The file still says "1001", so the cell is text again although the load before had made it a
    // number.
    CCheckSink again([](IScriptTable* file, IScriptDocument*, const char*) {
        EXPECT_EQ(TextAt(file, 0, 0), "1001");
        return TRUE;
    });
    EXPECT_TRUE(m_pLoader->LoadScript("Data\\Scp\\goods.cse", &again));

    // Neither the old text nor the old number of cells may survive from an earlier load of this
    // path.
    Write("Data/Scp/goods.cse", "2002\n");
    CCheckSink changed([](IScriptTable* file, IScriptDocument*, const char*) {
        EXPECT_EQ(TextAt(file, 0, 0), "2002");
        EXPECT_EQ(file->GetCount(), 1);
        return TRUE;
    });
    EXPECT_TRUE(m_pLoader->LoadScript("Data\\Scp\\goods.cse", &changed));
    EXPECT_EQ(again.reloaded + changed.reloaded, 0); // a loaded file always comes as loaded
}

// Files are found whatever the case of folder or name and with either kind of slash, but the sink
// is told the path exactly as the caller wrote it.
TEST_F(NovaleafTest, PathsResolveIgnoringCaseAndComeBackAsGiven)
{
    Write("Data/Scp/monster.cse", "1\n");
    Write("Data/Scp/mapinfor.res", "<root/>");
    Write("Data/Update/Servers.scp", "<root/>");
    // The ending decides the form, again without regard to case: .cse comes as a table, .res and
    // .scp as a document.
    struct Case
    {
        const char* path;
        bool table;
    } cases[] = {
        {"data\\SCP\\Monster.CSE", true},
        {"Data/Scp/monster.cse", true},
        {"DATA\\scp\\MapInfor.RES", false},
        {"Data\\Update\\servers.Scp", false},
    };
    for (const Case& c : cases)
    {
        CCheckSink sink([&](IScriptTable* table, IScriptDocument* document, const char* fileName) {
            // Exactly one of the two pointers is set, so a sink can tell the form from which one
            // is null.
            EXPECT_EQ(table != nullptr, c.table) << c.path;
            EXPECT_EQ(document != nullptr, !c.table) << c.path;
            EXPECT_STREQ(fileName, c.path);
            return TRUE;
        });
        EXPECT_TRUE(m_pLoader->LoadScript(c.path, &sink)) << c.path;
        EXPECT_EQ(sink.loaded, 1) << c.path;
    }
}

TEST_F(NovaleafTest, MissingFileFailsWithATraceLine)
{
    // Tried with both endings, since a table and a document must fail alike.
    ExpectRefused("Data\\Scp\\absent.cse");
    ExpectRefused("Data\\Scp\\absent.res");
    // The file does exist, so its ending is what gets it refused.
    Write("Data/Scp/notes.txt", "1\n");
    ExpectRefused("Data\\Scp\\notes.txt"); // neither a table nor a document
}

// A FALSE from the sink becomes the result of the load, for both forms, even though the file
// itself was read without trouble.
TEST_F(NovaleafTest, SinkThatRejectsFailsTheLoad)
{
    Write("a.cse", "1\n");
    Write("a.res", "<root/>");
    for (const char* path : {"a.cse", "a.res"})
    {
        CCheckSink sink([](IScriptTable*, IScriptDocument*, const char*) { return FALSE; });
        EXPECT_FALSE(m_pLoader->LoadScript(path, &sink));
        EXPECT_EQ(sink.loaded, 1);
    }
    EXPECT_TRUE(m_Trace.texts.empty()); // the table says why it rejected
}

// Five elements plus a comment and some text, which must not count as nodes. The lists use a
// comma, a space and both together as separators, and the second map has a negative number and an
// empty name.
const char* const kDocument = "<?xml version=\"1.0\" encoding=\"GBK\"?>\n"
                              "<config>\n"
                              "  <maps>\n"
                              "    <map mapid=\"1\" mapname=\"新手村\" staticrelivepoint=\"10,20 30\"\n"
                              "         mapsizetile=\"256 , 512\" open=\"yes\"/>\n"
                              "    <map mapid=\"-2\" mapname=\"\"/>\n"
                              "  </maps>\n"
                              "  <!-- a comment is no node -->\n"
                              "  <area type=\"ForbidPetAttack\" rect=\"1,2,3,4\">free text</area>\n"
                              "</config>\n";

// Looks at the one document in three ways: by its running number, from parent to child, and by the
// keys of a node. The same node must come back as the same pointer whichever way it is reached.
TEST_F(NovaleafTest, DocumentIsWalkedByNodesNamesAndKeys)
{
    Write("Data/Scp/mapinfor.res", kDocument);
    CCheckSink sink([](IScriptTable* table, IScriptDocument* document, const char*) {
        EXPECT_EQ(table, nullptr);
        // Document order from the root.
        const char* names[] = {"config", "maps", "map", "map", "area"};
        for (int i = 0; i < 5; ++i)
        {
            IScriptNode* node = document->GetNode(i);
            EXPECT_TRUE(node && strcmp(node->GetName(), names[i]) == 0) << i;
        }
        EXPECT_EQ(document->GetNode(5), nullptr);
        EXPECT_EQ(document->GetNode(-1), nullptr);

        // Nodes are numbered depth first, so the root's second child is node 4: its first child,
        // node 1, and that one's two children, 2 and 3, come before it.
        IScriptNode* root = document->GetRoot();
        EXPECT_EQ(root, document->GetNode(0));
        EXPECT_EQ(root->GetChildCount(), 2);
        EXPECT_EQ(root->GetChild(0), document->GetNode(1));
        EXPECT_EQ(root->GetChild(1), document->GetNode(4));
        // An index outside the children gives null, unlike the keys below, where a missing text
        // comes back as an empty one.
        EXPECT_EQ(root->GetChild(2), nullptr);
        EXPECT_EQ(root->GetChild(-1), nullptr);
        // The type name is the value of the key "type". The root has no such key and gives an
        // empty text; the area further down answers "ForbidPetAttack".
        EXPECT_STREQ(root->GetTypeName(), "");

        IScriptNode* maps = document->GetNode(1);
        EXPECT_EQ(maps->GetChildCount(), 2);
        EXPECT_EQ(maps->GetChild(1), document->GetNode(3));

        IScriptNode* map = maps->GetChild(0);
        EXPECT_STREQ(map->GetString("mapname"), "新手村");
        // An absent or null key gives an empty text and not null, so the result can be used as a
        // string without a check.
        EXPECT_STREQ(map->GetString("absent"), "");
        EXPECT_STREQ(map->GetString(nullptr), "");
        // GetInt returns whether the key is there, not whether it holds a number. The fallback, 7
        // here, is used when the key is absent; "yes" is present and gives 0 with TRUE.
        int value = 0;
        EXPECT_TRUE(map->GetInt("mapid", &value, 7));
        EXPECT_EQ(value, 1);
        EXPECT_FALSE(map->GetInt("MapID", &value, 7)); // keys match exactly
        EXPECT_EQ(value, 7);
        EXPECT_TRUE(map->GetInt("open", &value, 7)); // present, but no number
        EXPECT_EQ(value, 0);
        EXPECT_TRUE(maps->GetChild(1)->GetInt("mapid", &value, 7));
        EXPECT_EQ(value, -2);

        // Commas and spaces separate alike, so "10,20 30" gives three numbers, and the " , " in
        // "256 , 512" counts as one separator.
        int points[3] = {};
        EXPECT_TRUE(map->GetIntArray("staticrelivepoint", points, 3));
        EXPECT_EQ(std::vector<int>(points, points + 3), (std::vector<int>{10, 20, 30}));
        int size[2] = {};
        EXPECT_TRUE(map->GetIntArray("mapsizetile", size, 2));
        EXPECT_EQ(std::vector<int>(size, size + 2), (std::vector<int>{256, 512}));

        IScriptNode* area = root->GetChild(1);
        EXPECT_STREQ(area->GetTypeName(), "ForbidPetAttack");
        EXPECT_STREQ(area->GetString("type"), "ForbidPetAttack");
        // The text inside the element is not a child.
        EXPECT_EQ(area->GetChildCount(), 0);
        return TRUE;
    });
    EXPECT_TRUE(m_pLoader->LoadScript("Data\\Scp\\mapinfor.res", &sink));
    EXPECT_TRUE(m_Trace.texts.empty());
}

// A guard against handling the nesting by recursion, which could run out of stack at 100000
// levels.
TEST_F(NovaleafTest, DeeplyNestedDocumentLoads)
{
    const int depth = 100000;
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<n>";
    for (int i = 0; i < depth; ++i)
        text += "</n>";
    Write("deep.res", text);
    CCheckSink sink([&](IScriptTable*, IScriptDocument* document, const char*) {
        // Each element holds the next one, so the numbers follow the nesting: the innermost is
        // 99999, and node 99998 has it as its first child.
        EXPECT_NE(document->GetNode(depth - 1), nullptr);
        EXPECT_EQ(document->GetNode(depth), nullptr);
        EXPECT_EQ(document->GetNode(depth - 2)->GetChild(0), document->GetNode(depth - 1));
        return TRUE;
    });
    EXPECT_TRUE(m_pLoader->LoadScript("deep.res", &sink));
}

// The count is the room in the caller's buffer. Values beyond it are dropped, and slots without a
// value are left as they were, not zeroed.
TEST_F(NovaleafTest, IntArrayWritesNoMoreThanItsCount)
{
    // Loose separators, at the ends or in a row, produce no values. A word that is no number still
    // takes a place as 0, so "-4 x9 5" gives -4, 0, 5. Numbers too large for an int stop at its
    // limits.
    Write("a.res", "<n five=\"1,2,3,4,5\" one=\"7\" empty=\"\" loose=\" 1, ,2,, 3 \" odd=\"-4 x9 5\""
                   " huge=\"99999999999 -99999999999\"/>");
    const int S = 1234567; // untouched
    struct Case
    {
        const char* key;
        int count;
        BOOL present;
        std::vector<int> expected; // all six slots of the buffer
    } cases[] = {
        {"five", 3, TRUE, {1, 2, 3, S, S, S}},    {"five", 5, TRUE, {1, 2, 3, 4, 5, S}},
        {"five", 0, TRUE, {1, S, S, S, S, S}}, // no room given: one value
        {"five", -1, TRUE, {1, S, S, S, S, S}},   {"one", 4, TRUE, {7, S, S, S, S, S}},
        {"empty", 4, TRUE, {S, S, S, S, S, S}},   {"loose", 5, TRUE, {1, 2, 3, S, S, S}},
        {"odd", 3, TRUE, {-4, 0, 5, S, S, S}},    {"huge", 2, TRUE, {INT_MAX, INT_MIN, S, S, S, S}},
        {"absent", 4, FALSE, {S, S, S, S, S, S}},
    };
    for (const Case& c : cases)
    {
        CCheckSink sink([&](IScriptTable*, IScriptDocument* document, const char*) {
            // One slot more than the largest count used, so a write past the room given changes a
            // value that is compared.
            std::vector<int> buffer(6, S);
            EXPECT_EQ(document->GetRoot()->GetIntArray(c.key, buffer.data(), c.count), c.present) << c.key;
            EXPECT_EQ(buffer, c.expected) << c.key << " count " << c.count;
            return TRUE;
        });
        EXPECT_TRUE(m_pLoader->LoadScript("a.res", &sink));
    }
}

// Each of these must fail before the sink is reached, whatever the damage: a line too long, bytes
// that are not GBK, or markup that is broken or incomplete.
TEST_F(NovaleafTest, BadFilesAreRefusedWithATraceLine)
{
    // A line may have 65536 bytes, not counting its line end. The first case shows that this many
    // still load; one more is refused both in the middle of a file and in a last line without a
    // line end.
    const std::string longest(65536, 'a');
    // For the table cases, 0x80 and 0xFF cannot begin a GBK character, while 0xB0 can but needs a
    // second byte, which a tab, a line end or the end of the file is not. The case with a zero
    // byte gives its length of 6, as the string would otherwise end at the zero.
    struct Case
    {
        const char* path;
        std::string content;
        bool loads;
    } cases[] = {
        {"longest.cse", longest + "\n1\n", true},
        {"overlong.cse", "1\n" + longest + "a\n", false},
        {"overlong-last.cse", longest + "a", false},
        {"byte80.cse", "1\t\x80\n", false},
        {"byteff.cse", "1\t\xFF\n", false},
        {"lead-at-end.cse", "1\tab\xB0\n2\n", false},
        {"lead-before-tab.cse", "\xB0\t1\n", false},
        {"lead-at-file-end.cse", "1\t\xB0", false},
        {"zero-byte.cse", std::string("1\ta\0b\n", 6), false},
        {"mismatch.res", "<a><b></a>", false},
        {"truncated.res", "<a b=\"1", false},
        {"empty.res", "", false},
        {"no-element.res", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", false},
        {"two-roots.res", "<a/><b/>", false},
        {"text-after.res", "<a/>junk", false},
        {"key-without-value.scp", "<a b/>", false},
        {"not-gbk.res", "<a name=\"\x80\"/>", false},
        // Expanded, these would be UTF-8 bytes or a cut value.
        {"reference-80.res", "<a name=\"&#x80;\"/>", false},
        {"reference-zero.res", "<a name=\"x&#0;y\"/>", false},
        {"reference-in-text.res", "<a>&#200;</a>", false},
        {"reference-huge.res", "<a><b c=\"&#x7FFFFFFFFFFFFFFFFF;\"/></a>", false},
    };
    for (const Case& c : cases)
    {
        Write(c.path, c.content);
        if (c.loads)
        {
            CCheckSink sink([](IScriptTable* file, IScriptDocument*, const char*) {
                // Two rows of one cell each: the long line and the "1" after it.
                EXPECT_EQ(RowCounts(file), (std::vector<int>{1, 1}));
                return TRUE;
            });
            EXPECT_TRUE(m_pLoader->LoadScript(c.path, &sink)) << c.path;
            continue;
        }
        SCOPED_TRACE(c.path);
        ExpectRefused(c.path);
    }
}

// The loader reads a table 256 KiB at a time and cuts each block's whole lines
// right after its read: lines that cross a block's end give what they give
// read in one piece, errors with the same byte and the line counted on.
TEST_F(NovaleafTest, LinesAcrossReadBlocksGiveTheWholeFileResult)
{
    // Must match the loader's block size. With another value the pieces would no longer lie across
    // a block's end, and the test would pass without testing it.
    const size_t block = 256 * 1024;
    const size_t limit = 65536;
    // Lines of x up to offset bytes, each one cell; how many lines it made.
    auto filler = [](size_t offset, int& lines) {
        std::string text;
        lines = 0;
        // Whole lines of 64 bytes for as long as one fits, then a shorter one for the rest. For
        // offset 262140 that is 4095 lines making 262080 bytes, and a last line of 59 x and a line
        // end: 4096 lines in all.
        for (; text.size() + 64 <= offset; ++lines)
            text += std::string(63, 'x') + "\n";
        if (text.size() < offset)
            text += std::string(offset - text.size() - 1, 'x') + "\n", ++lines;
        return text;
    };
    std::string cells300;
    for (int c = 0; c < 300; ++c)
        cells300 += (c ? "\t" : "") + std::to_string(c);
    // The offset puts a chosen byte at the edge. With block - 4, "abc" and CR are the last four
    // bytes of a block and LF is the first of the next; with block - limit - 1, the longest line
    // and its line end fill the block exactly. An empty reason means that the piece must load.
    struct Case
    {
        const char* name;
        size_t at; // where the piece begins
        std::string piece;
        int line = 0; // of the piece, when it is refused
        std::string reason = "";
    } cases[] = {
        {"crlf-split", block - 4, "abc\r\nnext\n"},
        {"cr-at-block-end-then-blank", block - 1, "\r\n\r\nz\n"},
        {"tab-at-block-end", block - 2, "a\tb\n"},
        {"tab-at-block-start", block - 1, "a\tb\n"},
        {"empty-cells-across", block - 3, "a\t\t\t\tb\t\n"},
        {"cells-across", block - 700, cells300 + "\r\n" + cells300 + "\n"},
        {"longest-ending-at-block-end", block - limit - 1, std::string(limit, 'a') + "\nb\n"},
        {"longest-crlf-at-block-start", block - limit, std::string(limit, 'a') + "\r\nb\n"},
        {"longest-across", block - 30000, std::string(limit, 'a') + "\n"},
        {"longest-across-second-block", 2 * block - 30000, std::string(limit, 'a') + "\n"},
        {"gbk-pair-split", block - 2, "a\xB0\xA1\tb\n"},
        {"last-line-without-end", block - 10, "a\tb\t" + std::string(40, 'c')},
        {"last-line-cr-without-end", block - 3, "a\tb\r"},
        {"overlong-across", block - 30000, "1\n" + std::string(limit + 1, 'a') + "\n", 2,
         "is longer than 65536 bytes"},
        {"overlong-by-next-block", block - limit - 1, std::string(limit + 1, 'a') + "\n", 1,
         "is longer than 65536 bytes"},
        {"overlong-last-line", block - 100, "1\n" + std::string(limit + 1, 'a'), 2,
         "is longer than 65536 bytes"},
        {"lead-before-line-end", block - 2, "a\xB0\nb\n", 1, "holds bytes that are not GBK (at byte 2)"},
        {"lead-before-crlf", block - 3, "ab\xB0\r\n", 1, "holds bytes that are not GBK (at byte 3)"},
        {"byte80-at-block-end", block - 3, "ab\x80\n", 1, "holds bytes that are not GBK (at byte 3)"},
        {"zero-at-block-start", block - 3, std::string("a\tb\0\n", 5), 1,
         "holds bytes that are not GBK (at byte 4)"},
        {"lead-at-file-end", block - 2, "a\tb\xB0", 1, "holds bytes that are not GBK (at byte 4)"},
        {"bad-after-good-lines", block - 5, "a\tb\nc\td\n\xFF\n", 3,
         "holds bytes that are not GBK (at byte 1)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int lines = 0;
        std::string lead = filler(c.at, lines);
        // If the filler were a byte off, the piece would miss the block's end unnoticed.
        ASSERT_EQ(lead.size(), c.at);
        // The piece is loaded twice, once alone, where it fits in one block or at least starts at
        // its beginning, and once behind the filler. The first result is the measure for the
        // second.
        Write("piece.cse", c.piece);
        Write("across.cse", lead + c.piece);
        if (!c.reason.empty())
        {
            ExpectRefused("piece.cse");
            EXPECT_NE(m_Trace.texts[0].find(" : line " + std::to_string(c.line) + " " + c.reason + "!"),
                      std::string::npos)
                << m_Trace.texts[0];
            ExpectRefused("across.cse");
            EXPECT_NE(
                m_Trace.texts[0].find(" : line " + std::to_string(c.line + lines) + " " + c.reason + "!"),
                std::string::npos)
                << m_Trace.texts[0];
            continue;
        }
        // Filled by the first sink with copies of the texts, as the cells themselves are gone when
        // the second load runs.
        std::vector<std::vector<std::string>> whole;
        CCheckSink piece([&](IScriptTable* file, IScriptDocument*, const char*) {
            whole = RowTexts(file);
            return TRUE;
        });
        ASSERT_TRUE(m_pLoader->LoadScript("piece.cse", &piece));
        CCheckSink across([&](IScriptTable* file, IScriptDocument*, const char*) {
            // The filler's rows are counted but then skipped, so that just the piece's rows are
            // compared.
            EXPECT_EQ(file->GetCount(), lines + static_cast<int>(whole.size()));
            EXPECT_EQ(RowTexts(file, lines), whole);
            // Checks the filler line right before the piece. The search starts at size - 2 to step
            // over the final line end and finds the one before it; the distance less 2 is the
            // number of x. For 262140 bytes that line end is at 262079, which gives 59.
            EXPECT_EQ(TextAt(file, lines - 1, 0),
                      std::string(lead.size() - lead.rfind('\n', lead.size() - 2) - 2, 'x'));
            return TRUE;
        });
        EXPECT_TRUE(m_pLoader->LoadScript("across.cse", &across));
        EXPECT_EQ(across.loaded, 1);
    }
    // An assertion that fails inside ExpectRefused ends just that helper, so the test asks here
    // whether there was one.
    EXPECT_FALSE(HasFatalFailure());
}

// A sink may load another table while it reads one: each keeps its own cells.
TEST_F(NovaleafTest, SinkThatLoadsAnotherTableKeepsItsOwnCells)
{
    Write("outer.cse", "1\touter\n2\n");
    Write("inner.cse", "a\tb\tc\n");
    CCheckSink inner([](IScriptTable* file, IScriptDocument*, const char*) {
        EXPECT_EQ(RowCounts(file), (std::vector<int>{3}));
        EXPECT_EQ(TextAt(file, 0, 2), "c");
        return TRUE;
    });
    CCheckSink outer([&](IScriptTable* file, IScriptDocument*, const char*) {
        // Copied texts, so the comparison after the inner loads is against what the cells held
        // before, not against the cells themselves.
        std::vector<std::vector<std::string>> before = RowTexts(file);
        EXPECT_TRUE(m_pLoader->LoadScript("inner.cse", &inner));
        // Loaded twice while the outer table is in use: the second inner load must not fall back
        // on the outer one's cells either.
        EXPECT_TRUE(m_pLoader->LoadScript("inner.cse", &inner));
        EXPECT_EQ(RowTexts(file), before);
        EXPECT_EQ(TextAt(file, 0, 1), "outer");
        return TRUE;
    });
    EXPECT_TRUE(m_pLoader->LoadScript("outer.cse", &outer));
    EXPECT_EQ(inner.loaded, 2);
    // The loader's own table is free again afterwards.
    EXPECT_TRUE(m_pLoader->LoadScript("inner.cse", &inner));
}

TEST_F(NovaleafTest, TableAboveTheSizeLimitIsRefused)
{
    Write("huge.cse", "1\n");
    // Stretches the file to 33554433 bytes, one more than the limit of 32 * 1024 * 1024 =
    // 33554432.
    ASSERT_EQ(truncate((m_Folder / "huge.cse").c_str(), 32 * 1024 * 1024 + 1), 0); // sparse: nothing written
    ExpectRefused("huge.cse");
    // The zero bytes of the stretched part would be refused as well, so the text is checked to
    // show that the size was the reason.
    EXPECT_NE(m_Trace.texts[0].find("larger than 33554432 bytes"), std::string::npos) << m_Trace.texts[0];
}

// Does not use the fixture, because that one always gives the loader a trace. Without one the same
// kind of line must still appear somewhere.
TEST(NovaleafNoTrace, ProblemsGoToTheDebuggerOutput)
{
    test::TempFolder folder;
    test::ScopedCwd cwd(folder.Path());
    HMODULE module = LoadLibraryA("Novaleaf.dll");
    ASSERT_NE(module, nullptr);
    IScriptLoader* loader = CreateLoader(module, nullptr);
    ASSERT_NE(loader, nullptr);
    // The journal may hold output from before, such as from loading the library, and exactly one
    // entry is expected below.
    PlatformClearJournals();
    CCheckSink sink([](IScriptTable*, IScriptDocument*, const char*) { return TRUE; });
    EXPECT_FALSE(loader->LoadScript("Data\\Scp\\absent.cse", &sink));
    std::vector<std::string> journal = PlatformDebugOutputJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].find("Data\\Scp\\absent.cse"), std::string::npos);
    // The line carries its own CR LF at the end.
    EXPECT_EQ(journal[0].substr(journal[0].size() - 2), "\r\n");
    // Released before the module is freed, as in the fixture, because the loader's code goes with
    // the module.
    loader->Release();
    FreeLibrary(module);
}
// The counterpart to the refused references above: 65 is A, hexadecimal 42 is B, and the named one
// gives the less-than sign. Inside a comment or a CDATA section the same characters are plain
// text, so the zero and the 80 there must not get the file refused.
TEST_F(NovaleafTest, CharacterReferencesToAsciiAreExpanded)
{
    Write("ascii.res", "<a name=\"&#65;&#x42;&lt;\">&#x43;<!-- &#0; --><![CDATA[&#x80;]]></a>");
    CCheckSink sink([](IScriptTable*, IScriptDocument* document, const char*) {
        EXPECT_STREQ(document->GetRoot()->GetString("name"), "AB<");
        return TRUE;
    });
    EXPECT_TRUE(m_pLoader->LoadScript("ascii.res", &sink));
    EXPECT_TRUE(m_Trace.texts.empty());
}

// A file that holds more than its size said when it was opened has grown
// while it was read: refused, table or document, with nothing handed on. A
// file of the process information system is such a file: its size is 0,
// its reads give text.
TEST_F(NovaleafTest, AFileThatGrowsWhileItIsReadIsRefused)
{
    for (const char* path : {"grows.cse", "grows.res"})
    {
        std::error_code error;
        // The link gives the system's file a name with an ending the loader accepts, inside the
        // test's folder.
        std::filesystem::create_symlink("/proc/self/status", m_Folder / path, error);
        ASSERT_FALSE(error) << error.message();
        SCOPED_TRACE(path);
        ExpectRefused(path);
        // The reason is checked as well, since a file of size 0 could also be refused for being
        // empty when it is a document.
        EXPECT_NE(m_Trace.texts[0].find("the file grew while it was read"), std::string::npos)
            << m_Trace.texts[0];
    }
}

// A FIFO in a script's place would block the reader for ever: refused at once.
TEST_F(NovaleafTest, AFifoInPlaceOfAScriptIsRefused)
{
    alarm(60); // a hang fails the run instead of stopping it
    for (const char* path : {"fifo.cse", "fifo.res"})
    {
        // Nobody opens the FIFO for writing, so an ordinary open for reading would wait here
        // without end.
        ASSERT_EQ(mkfifo((m_Folder / path).c_str(), 0600), 0);
        SCOPED_TRACE(path);
        ExpectRefused(path);
        EXPECT_NE(m_Trace.texts[0].find("not a file"), std::string::npos) << m_Trace.texts[0];
    }
    // Cancels the alarm; left pending, it would end the process during some later test.
    alarm(0);
}
} // namespace
