/*
 * Reads gems into a hash map by id and answers questions about them. Lookup by id is direct, while
 * searches by value, kind or level walk the whole map. A gem's kind and level link it to the
 * others: GetNextLevel and GetMaxLevel first find the given gem and then compare the rest with it.
 */
#include "config/CConfigEquipDiamond.h"

#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

CConfigEquipDiamond::~CConfigEquipDiamond() = default;

const char* CConfigEquipDiamond::GetFileName()
{
    return "Data\\scp\\WorkSkillScp\\EquipDiamond.cse";
}

// A duplicate stops the reading at once: the rows before it stay in the table.
BOOL CConfigEquipDiamond::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Gems.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        const int gemID = CellInt(file, row, 0);
        // Tested before the record is built, so the first row of an id is the one that stays.
        if (m_Gems.count(gemID))
        {
            TraceFormat(ConfigTrace(), "配置文件 %s 宝石ID= %d, 重复", GetFileName(), gemID);
            return FALSE;
        }
        SEQUIP_DIAMOND record;
        std::memset(&record, 0, sizeof record);
        record.nGemID = gemID;
        record.nValue = CellInt(file, row, 4);
        for (int i = 0; i < 12; ++i)
            record.lValue[i] = CellInt(file, row, 5 + i);
        // The cast keeps the low 8 bits: a cell of 300 is stored as 44.
        record.byLevel = static_cast<BYTE>(CellInt(file, row, 2));
        record.byKind = static_cast<BYTE>(CellInt(file, row, 3));
        m_Gems[gemID] = record;
    }
    return TRUE;
}

BOOL CConfigEquipDiamond::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                           const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigEquipDiamond::Load()
{
    return LoadFileQuiet(GetFileName());
}

SEQUIP_DIAMOND* CConfigEquipDiamond::GetEquipDiamond(int gemID)
{
    auto found = m_Gems.find(gemID);
    return found != m_Gems.end() ? &found->second : nullptr;
}

SEQUIP_DIAMOND* CConfigEquipDiamond::FindEquipDiamond(int value)
{
    // The map has no defined order, so which of several equal gems is found can change after a
    // reload.
    for (auto& entry : m_Gems)
        if (entry.second.nValue == value)
            return &entry.second;
    return nullptr;
}

SEQUIP_DIAMOND* CConfigEquipDiamond::GetNextLevel(int gemID)
{
    const SEQUIP_DIAMOND* gem = GetEquipDiamond(gemID);
    if (!gem)
        return nullptr;
    // As ints: a gem of level 255 has no next level.
    const int nextLevel = gem->byLevel + 1;
    // The level has to match exactly: for a gem of level 3 a level 4 is sought, and a kind that
    // goes from 3 to 5 gives null.
    for (auto& entry : m_Gems)
        if (entry.second.byKind == gem->byKind && entry.second.byLevel == nextLevel)
            return &entry.second;
    return nullptr;
}

int CConfigEquipDiamond::GetMaxLevel(int gemID)
{
    const SEQUIP_DIAMOND* gem = GetEquipDiamond(gemID);
    if (!gem)
        return -1;
    // Starting from the gem's own level makes that the answer when no gem of its kind is higher.
    // Stored levels are 0-255, so -1 cannot be mistaken for one.
    int maxLevel = gem->byLevel;
    for (const auto& entry : m_Gems)
        if (entry.second.byKind == gem->byKind && entry.second.byLevel > maxLevel)
            maxLevel = entry.second.byLevel;
    return maxLevel;
}
