/*
 * Reads rows of 24 numbers, arranged as four groups of six, into a map by key. A reload runs the
 * same parse as the first load and starts from an empty map, so pointers from earlier lookups end
 * there.
 */
#include "config/CConfigOccpPetBookInterval.h"

#include <cstring>

CConfigOccpPetBookInterval::~CConfigOccpPetBookInterval() = default;

const char* CConfigOccpPetBookInterval::GetFileName()
{
    return "data\\scp\\WorkSkillScp\\OccpPetBookInterval.cse";
}

BOOL CConfigOccpPetBookInterval::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Intervals.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        SOCCP_PET_BOOK_INTERVAL record;
        std::memset(&record, 0, sizeof record);
        record.nKey = CellInt(file, row, 0);
        // The groups lie side by side in the row: group 2, entry 3 is column 1 + 12 + 3 = 16.
        for (int group = 0; group < 4; ++group)
            for (int i = 0; i < 6; ++i)
                record.lValue[group][i] = CellInt(file, row, 1 + 6 * group + i);
        // A repeated key replaces the earlier row.
        m_Intervals[record.nKey] = record;
    }
    return TRUE;
}

BOOL CConfigOccpPetBookInterval::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                                  const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigOccpPetBookInterval::Load()
{
    // The name comes through a virtual call, so a derived class can load another file.
    return LoadFileQuiet(GetFileName());
}

SOCCP_PET_BOOK_INTERVAL* CConfigOccpPetBookInterval::GetOccpPetBookInterval(int key)
{
    auto found = m_Intervals.find(key);
    return found != m_Intervals.end() ? &found->second : nullptr;
}
