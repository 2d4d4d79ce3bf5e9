/*
 * Builds a two-step lookup, level first and position second, from the rows of a script table. The
 * reading stops with a trace at the first repeated pair, so the result of OnScriptLoaded tells
 * whether the table is complete.
 */
#include "config/CConfigClanPos.h"

#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

const char* const CConfigClanPos::FILE_NAME = "Data\\Scp\\ClanPosCfg.cse";

CConfigClanPos::~CConfigClanPos() = default;

BOOL CConfigClanPos::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char* fileName)
{
    if (!table)
        return FALSE;
    m_Levels.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        SCLAN_POS record;
        for (int c = 0; c < 7; ++c)
            record.lValue[c] = CellInt(file, row, c);
        // Creates the level's inner map at its first row. The emplace below inserts just when the
        // position is free, so the first row of a pair stands and a second one is noticed.
        std::unordered_map<int, SCLAN_POS>& positions = m_Levels[record.lValue[0]];
        // The rows read before stay: a rejected file still leaves them.
        if (!positions.emplace(record.lValue[1], record).second)
        {
            TraceFormat(ConfigTrace(), "配置文件 %s 等级 =%d 职位= %d重复", fileName ? fileName : "",
                        record.lValue[0], record.lValue[1]);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CConfigClanPos::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigClanPos::Load()
{
    return LoadFile(FILE_NAME);
}

SCLAN_POS* CConfigClanPos::GetClanPos(int level, int position)
{
    // Searching with find keeps a query for an unknown level from adding an empty one, as
    // operator[] would.
    auto found = m_Levels.find(level);
    if (found == m_Levels.end())
        return nullptr;
    auto entry = found->second.find(position);
    return entry != found->second.end() ? &entry->second : nullptr;
}
