// Stands in for a table whose reader is not written yet, so that the start-up
// load still requests that table's files in their place and stops when one is
// missing. It takes any loaded file and keeps nothing.
#pragma once

#include "config/CScriptSink.h"

struct SPENDING_TABLE
{
    const char* const* pFiles; // in load order, stopping at the first refusal
    int nFileCount;
    // Traced with the path when a file is refused; null traces nothing.
    const char* pszFailTrace;
    // The table ignores the loader's result: 1 whenever a loader exists.
    BOOL bNeverFails;
};

class CPendingTable : public CScriptSink
{
public:
    explicit CPendingTable(const SPENDING_TABLE& table) : m_Table(table) {}

    BOOL Load();

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

private:
    const SPENDING_TABLE& m_Table;
};
