// A loaded .cse table (the whole file, or one row) and its 16-byte cell.
// Slots the client does not call are placeholders.
#pragma once

#include <cstddef>
#include <cstdint>

struct IScriptTable;

// Kinds of a cell.
enum
{
    SCRIPT_NONE = 0,
    SCRIPT_INT = 1,
    SCRIPT_REAL = 2,
    SCRIPT_TEXT = 3,
    SCRIPT_TABLE = 4,
};

// One cell: the kind in bytes 0-3, bytes 4-7 unused, the value in bytes 8-15.
// On this 64-bit build a pointer is 8 bytes and fills the value field exactly,
// so text and table cells carry their pointers directly and the cell keeps its
// 16 bytes; no index or handle is needed. An integer sits in bytes 8-11.
struct SCRIPT_VALUE
{
    int32_t nKind;
    int32_t nUnused;
    union
    {
        int32_t nInt;
        double dReal;
        const char* pszText;
        IScriptTable* pTable;
    };
};
static_assert(sizeof(SCRIPT_VALUE) == 16, "a script cell is 16 bytes");
static_assert(offsetof(SCRIPT_VALUE, nKind) == 0, "the kind leads the cell");
static_assert(offsetof(SCRIPT_VALUE, nInt) == 8 && offsetof(SCRIPT_VALUE, pszText) == 8,
              "the value starts at byte 8");

struct IScriptTable
{
    // Rows of a file, cells of a row.
    virtual int GetCount() = 0;
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    // A writable cell for every index: a row of the file is a table cell, a
    // cell of a row is a text or none cell; an index past the end (or below 0)
    // gives a zeroed none cell. Cells live as long as the sink's call.
    virtual SCRIPT_VALUE* GetAt(int index) = 0;
};
