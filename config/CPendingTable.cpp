/*
 * Requests each path of m_Table from the script loader with itself as the sink, and accepts a
 * delivered file when a table or a document comes with it.
 */
#include "config/CPendingTable.h"

#include "outside/Novaleaf/IScriptLoader.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

BOOL CPendingTable::Load()
{
    if (!ConfigScriptLoader())
        return FALSE;
    for (int i = 0; i < m_Table.nFileCount; ++i)
    {
        const char* path = m_Table.pFiles[i];
        // The request stands first in the condition, so the file is asked for even when
        // bNeverFails makes the result irrelevant.
        if (ConfigScriptLoader()->LoadScript(path, this) || m_Table.bNeverFails)
            continue;
        if (m_Table.pszFailTrace)
            TraceFormat(ConfigTrace(), m_Table.pszFailTrace, path);
        return FALSE;
    }
    return TRUE;
}

BOOL CPendingTable::OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char*)
{
    return table || document;
}

BOOL CPendingTable::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char*)
{
    return table || document;
}
