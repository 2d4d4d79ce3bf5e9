/*
 * Turns the rows of the level script into records kept in a map by level, and hands out pointers
 * into that map. Each parse starts from an empty map, so a pointer from GetInfo must not be kept
 * across a reload.
 */
#include "config/CConfigNewDemonInfo.h"

#include "config/CScriptSink.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

BOOL CConfigNewDemonInfo::ParseScript(IScriptTable* table, IScriptDocument*, const char* fileName)
{
    if (!table)
        return FALSE;
    if (!fileName)
        fileName = "";
    // Comes after the null check, so a missing table leaves the levels of the last parse in place.
    m_Levels.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int level = CScriptSink::CellInt(file, row, 0);
        if (level < 0 || level > MAX_LEVEL)
        {
            TraceFormat(ConfigTrace(), "守护神等级设置有误[0,%d]之间(%s)", int(MAX_LEVEL), fileName);
            continue;
        }
        auto found = m_Levels.find(level);
        if (found != m_Levels.end() && found->second.nLevel >= 1 && found->second.nLevel <= MAX_LEVEL)
        {
            TraceFormat(ConfigTrace(), "守护神等级[%d]配置重复(%s)", level, fileName);
            continue;
        }
        SNEWDEMON_INFO record;
        record.nLevel = level;
        record.nLevel2 = level;
        // Columns 2-4 go to the array; columns 1 and 5 on either side of them have fields of their
        // own.
        for (int i = 0; i < 3; ++i)
            record.nValues[i] = CScriptSink::CellInt(file, row, 2 + i);
        record.nColumn1 = CScriptSink::CellInt(file, row, 1);
        record.nLookResID = CScriptSink::CellInt(file, row, 5);
        m_Levels[level] = record;
    }
    return TRUE;
}

SNEWDEMON_INFO* CConfigNewDemonInfo::GetInfo(int level)
{
    auto found = m_Levels.find(level);
    return found != m_Levels.end() ? &found->second : nullptr;
}
