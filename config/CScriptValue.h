// A view of one script cell. Every read goes through the current cell and
// every conversion rewrites that cell in place, the library's cells included,
// so a cell read twice gives the same value without converting again.
#pragma once

#include "outside/Novaleaf/IScriptTable.h"

typedef void (*PFN_ScriptValueConverter)(SCRIPT_VALUE* cell);

// [from kind][to kind]; an empty entry leaves the cell as it is.
extern const PFN_ScriptValueConverter g_ScriptValueConverter[5][5];

class CScriptValue
{
  public:
    // Wraps a whole table (a loaded file or one of its rows); null gives a
    // table without children.
    explicit CScriptValue(IScriptTable* table);
    CScriptValue(const CScriptValue& other);
    CScriptValue& operator=(const CScriptValue& other);

    // Rows of a file, cells of a row; 0 for a cell that is not a table.
    int GetChildCount() const;
    // The index-th child; a cell that is not a table has only none children.
    CScriptValue GetChild(int index) const;
    // The index-th child's cell; null where GetChild gives an empty value.
    SCRIPT_VALUE* GetChildCell(int index) const;
    void Attach(SCRIPT_VALUE* cell);

    // 0 for a cell no converter turns into an integer.
    int ToInt() { return ToInt(m_pCell); }
    // The same on a cell of a table, without a view of it.
    static int ToInt(SCRIPT_VALUE* cell);
    // Never null: a cell that is not text, or a null text, reads as "".
    const char* ToString();
    void ConvertTo(int kind);

    SCRIPT_VALUE* GetCell() const { return m_pCell; }

  private:
    CScriptValue();
    static void Convert(SCRIPT_VALUE* cell, int kind);

    SCRIPT_VALUE m_Own;
    SCRIPT_VALUE* m_pCell;
};
