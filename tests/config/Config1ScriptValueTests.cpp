// Cells converted in place through the converter table, and the table walk.
#include "config/CScriptSink.h"
#include "config/CScriptValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
SCRIPT_VALUE Cell(int kind)
{
    SCRIPT_VALUE cell;
    // Clears the whole cell, so a member that is not set afterwards reads as 0. The cases for
    // kinds without a converter rely on that.
    std::memset(&cell, 0, sizeof cell);
    cell.nKind = kind;
    return cell;
}

// The cell keeps only the pointer, so the text has to outlive it. The literals used here do.
SCRIPT_VALUE Text(const char* text)
{
    SCRIPT_VALUE cell = Cell(SCRIPT_TEXT);
    cell.pszText = text;
    return cell;
}

SCRIPT_VALUE Real(double value)
{
    SCRIPT_VALUE cell = Cell(SCRIPT_REAL);
    cell.dReal = value;
    return cell;
}

SCRIPT_VALUE Int(int value)
{
    SCRIPT_VALUE cell = Cell(SCRIPT_INT);
    cell.nInt = value;
    return cell;
}

// A row or file of cells held by the test; past the end a zeroed none cell.
class CCellTable final : public IScriptTable
{
  public:
    explicit CCellTable(std::vector<SCRIPT_VALUE> cells) : m_Cells(std::move(cells)) {}
    int GetCount() override { return static_cast<int>(m_Cells.size()); }
    // Does not return null. An index outside the table yields a none cell, which then reads as 0
    // or as empty text.
    SCRIPT_VALUE* GetAt(int index) override
    {
        if (index < 0 || index >= GetCount())
        {
            // Set anew on each call, so that nothing written into the spare cell earlier shows up
            // in a later read.
            m_Past = Cell(SCRIPT_NONE);
            return &m_Past;
        }
        // Hands out the stored cell and not a copy, so a conversion made through a view changes
        // the table itself.
        return &m_Cells[index];
    }

    // Open to the tests, which look here for what a conversion left behind.
    std::vector<SCRIPT_VALUE> m_Cells;
    SCRIPT_VALUE m_Past;
};

// Borrows the table, which has to live as long as the cell that points to it.
SCRIPT_VALUE TableCell(IScriptTable* table)
{
    SCRIPT_VALUE cell = Cell(SCRIPT_TABLE);
    cell.pTable = table;
    return cell;
}

struct SToIntCase
{
    const char* name;
    SCRIPT_VALUE cell;
    int expected;
    // SCRIPT_INT where a converter ran or the cell was an integer already. For a kind without a
    // converter it is the kind the cell started with.
    int kindAfter;
};

// Text is read from its start: leading blanks, one sign, then digits up to the first other
// character. Values beyond 32 bits stop at the nearest limit, so 2147483648 gives 2147483647.
// Reals lose their fraction towards zero, so -2.9 gives -2.
TEST(ScriptValue, ToIntConvertsTheCellInPlace)
{
    CCellTable anyTable({});
    SCRIPT_VALUE noneWithBytes = Cell(SCRIPT_NONE);
    // A none cell is not converted, and ToInt returns whatever its integer member holds. The 77
    // makes that visible, where an empty cell would give 0 either way.
    noneWithBytes.nInt = 77;
    const SToIntCase cases[] = {
        {"text with a leading number", Text("12abc"), 12, SCRIPT_INT},
        {"text without a number", Text("abc"), 0, SCRIPT_INT},
        {"negative text", Text("  -45"), -45, SCRIPT_INT},
        {"text of a real", Text("2.9"), 2, SCRIPT_INT},
        {"null text", Text(nullptr), 0, SCRIPT_INT},
        {"text beyond 32 bits", Text("99999999999"), 2147483647, SCRIPT_INT},
        {"text below 32 bits", Text("-99999999999"), -2147483647 - 1, SCRIPT_INT},
        {"nine digits", Text("123456789"), 123456789, SCRIPT_INT},
        {"negative nine digits then text", Text("-987654321x"), -987654321, SCRIPT_INT},
        {"ten digits", Text("2147483647"), 2147483647, SCRIPT_INT},
        {"ten digits past 32 bits", Text("2147483648"), 2147483647, SCRIPT_INT},
        {"leading zeros", Text("0000000000012"), 12, SCRIPT_INT},
        {"plus sign", Text("+8"), 8, SCRIPT_INT},
        {"sign alone", Text("-"), 0, SCRIPT_INT},
        {"sign before text", Text("-x5"), 0, SCRIPT_INT},
        {"empty text", Text(""), 0, SCRIPT_INT},
        {"real truncated", Real(2.9), 2, SCRIPT_INT},
        {"negative real truncated", Real(-2.9), -2, SCRIPT_INT},
        {"integer", Int(-7), -7, SCRIPT_INT},
        {"empty none cell", Cell(SCRIPT_NONE), 0, SCRIPT_NONE},
        {"none cell keeps its bytes", noneWithBytes, 77, SCRIPT_NONE},
        {"table has no converter", TableCell(&anyTable), 0, SCRIPT_TABLE},
        {"unknown kind", Cell(9), 0, 9},
    };
    for (const SToIntCase& c : cases)
    {
        // A conversion rewrites the cell, so each case works on its own copy.
        SCRIPT_VALUE cell = c.cell;
        CScriptValue view(nullptr);
        view.Attach(&cell);
        EXPECT_EQ(view.ToInt(), c.expected) << c.name;
        EXPECT_EQ(cell.nKind, c.kindAfter) << c.name;
        if (c.kindAfter == SCRIPT_INT)
        {
            EXPECT_EQ(cell.nInt, c.expected) << c.name << ": the cell holds the number afterwards";
        }
    }
}

// Nothing converts to text, so a number gives the empty text and keeps its kind. Null text also
// gives the empty text, so the result can be used as a string without a check.
TEST(ScriptValue, ToStringGivesTextOrEmpty)
{
    struct
    {
        const char* name;
        SCRIPT_VALUE cell;
        const char* expected;
        int kindAfter;
    } const cases[] = {
        {"text", Text("铁剑"), "铁剑", SCRIPT_TEXT},
        {"null text", Text(nullptr), "", SCRIPT_TEXT},
        {"integer has no converter", Int(5), "", SCRIPT_INT},
        {"real has no converter", Real(1.5), "", SCRIPT_REAL},
        {"none cell", Cell(SCRIPT_NONE), "", SCRIPT_NONE},
    };
    for (const auto& c : cases)
    {
        SCRIPT_VALUE cell = c.cell;
        CScriptValue view(nullptr);
        view.Attach(&cell);
        EXPECT_STREQ(view.ToString(), c.expected) << c.name;
        EXPECT_EQ(cell.nKind, c.kindAfter) << c.name;
    }
}

TEST(ScriptValue, ConvertToRealKeepsSinglePrecision)
{
    SCRIPT_VALUE text = Text("1.1");
    CScriptValue view(nullptr);
    view.Attach(&text);
    view.ConvertTo(SCRIPT_REAL);
    EXPECT_EQ(text.nKind, SCRIPT_REAL);
    // The text passes through a float before it is stored as a double, so it equals 1.1f widened
    // and differs from the double 1.1.
    EXPECT_EQ(text.dReal, static_cast<double>(1.1f));
    EXPECT_NE(text.dReal, 1.1);

    SCRIPT_VALUE integer = Int(-3);
    view.Attach(&integer);
    view.ConvertTo(SCRIPT_REAL);
    EXPECT_EQ(integer.nKind, SCRIPT_REAL);
    EXPECT_EQ(integer.dReal, -3.0);

    // ConvertTo leaves a cell alone when the table has no converter for its kind.
    SCRIPT_VALUE none = Cell(SCRIPT_NONE);
    view.Attach(&none);
    view.ConvertTo(SCRIPT_REAL);
    EXPECT_EQ(none.nKind, SCRIPT_NONE);
}

TEST(ScriptValue, ConverterTableHoldsExactlyFourEntries)
{
    // Counts the entries over kinds 0 to 4 on both sides. Together with the four named pairs
    // below, a total of four rules out any other conversion.
    int set = 0;
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 5; ++to)
            set += g_ScriptValueConverter[from][to] != nullptr;
    EXPECT_EQ(set, 4);
    EXPECT_NE(g_ScriptValueConverter[SCRIPT_INT][SCRIPT_REAL], nullptr);
    EXPECT_NE(g_ScriptValueConverter[SCRIPT_REAL][SCRIPT_INT], nullptr);
    EXPECT_NE(g_ScriptValueConverter[SCRIPT_TEXT][SCRIPT_INT], nullptr);
    EXPECT_NE(g_ScriptValueConverter[SCRIPT_TEXT][SCRIPT_REAL], nullptr);
}

// Builds a file of two rows of different length and walks it from file to row to cell. The file
// borrows both rows, so they are declared before it.
TEST(ScriptValue, ChildrenOfFileAndRow)
{
    CCellTable row0({Text("7"), Text("名字")});
    CCellTable row1({Text("8")});
    CCellTable file({TableCell(&row0), TableCell(&row1)});
    CScriptValue view(&file);
    ASSERT_EQ(view.GetChildCount(), 2);
    EXPECT_EQ(view.GetChild(0).GetChildCount(), 2);
    EXPECT_EQ(CScriptSink::CellInt(view, 0, 0), 7);
    // Reading the text "7" as a number replaced it in the row. A later read of the same cell as
    // text would give the empty text, because integers have no converter to text.
    EXPECT_EQ(row0.m_Cells[0].nKind, SCRIPT_INT) << "converted in the table's own cell";
    EXPECT_STREQ(CScriptSink::CellString(view, 0, 1), "名字");
    EXPECT_EQ(CScriptSink::CellInt(view, 1, 5), 0) << "past the row's end";
    // The missing row is a none cell without children, so asking for a cell inside it still ends
    // in 0 and not in a null access.
    EXPECT_EQ(CScriptSink::CellInt(view, 4, 0), 0) << "past the file's end";
    EXPECT_STREQ(CScriptSink::CellString(view, 4, 0), "");

    // A cell that is not a table has no children.
    CScriptValue cell = view.GetChild(0).GetChild(1);
    EXPECT_EQ(cell.GetChildCount(), 0);
    EXPECT_EQ(cell.GetChild(0).ToInt(), 0);

    // A copy of the table view walks the same table.
    CScriptValue copy = view;
    CScriptValue assigned(nullptr);
    assigned = view;
    EXPECT_EQ(copy.GetChildCount(), 2);
    EXPECT_EQ(assigned.GetChild(1).GetChild(0).ToInt(), 8);

    // A view without a table behaves as an empty one, and its child can still be read.
    CScriptValue empty(nullptr);
    EXPECT_EQ(empty.GetChildCount(), 0);
    EXPECT_EQ(empty.GetChild(0).ToInt(), 0);
}

TEST(ScriptValue, CopyTextIsBoundedAndTerminated)
{
    char field[6];
    // Filled with a visible character, so that a missing terminator would show in the comparison.
    std::memset(field, 'x', sizeof field);
    // The size counts the terminator: six bytes hold five characters and the closing zero.
    CScriptSink::CopyText(field, sizeof field, "abcdefgh");
    EXPECT_STREQ(field, "abcde");
    // Null text empties the field instead of leaving the old content in it.
    CScriptSink::CopyText(field, sizeof field, nullptr);
    EXPECT_STREQ(field, "");
    CScriptSink::CopyText(field, sizeof field, "ab");
    EXPECT_STREQ(field, "ab");
}
} // namespace
