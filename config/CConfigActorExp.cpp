/*
 * Reads a table of key and experience from columns 1 and 2, replacing the old content on load and
 * reload.
 */
#include "config/CConfigActorExp.h"

const char* const CConfigActorExp::FILE_NAME = "Data\\Scp\\actorexp.cse";

BOOL CConfigActorExp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    // Checked before the clear, so a reload without a table keeps the old values.
    if (!table)
        return FALSE;
    m_Exp.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    // Starts at 1: row 0 is not read.
    for (int row = 1; row < rows; ++row)
    {
        const int key = CellInt(file, row, 1);
        m_Exp[key] = CellInt(file, row, 2);
    }
    return TRUE;
}

BOOL CConfigActorExp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigActorExp::Load()
{
    m_Exp.clear();
    return LoadFile(FILE_NAME);
}

int CConfigActorExp::GetActorExp(int key) const
{
    auto found = m_Exp.find(key);
    // An unknown key gives 0, the same as a stored 0.
    return found != m_Exp.end() ? found->second : 0;
}
