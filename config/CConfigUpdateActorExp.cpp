/*
 * Keeps the experience of each level in a map that a load or reload fills through OnScriptLoaded
 * and GetLevelExp reads.
 */
#include "config/CConfigUpdateActorExp.h"

const char* const CConfigUpdateActorExp::FILE_NAME = "data\\scp\\update_actorexp.cse";

CConfigUpdateActorExp::~CConfigUpdateActorExp() = default;

BOOL CConfigUpdateActorExp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Levels.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        SUPDATE_ACTOR_EXP record;
        record.nLevel = CellInt(file, row, 1);
        record.nExp = CellInt(file, row, 2);
        // A level listed twice keeps its last row.
        m_Levels[record.nLevel] = record;
    }
    return TRUE;
}

BOOL CConfigUpdateActorExp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                             const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigUpdateActorExp::Load()
{
    // Emptied before the request, so a load that fails before OnScriptLoaded runs leaves no levels
    // of an earlier load behind.
    m_Levels.clear();
    return LoadFile(FILE_NAME);
}

int CConfigUpdateActorExp::GetLevelExp(int level) const
{
    if (level > MAX_LEVEL)
        return 0;
    // A lookup with find adds no entry for a level the file does not list.
    auto found = m_Levels.find(level);
    return found != m_Levels.end() ? found->second.nExp : 0;
}
