/*
 * Collects upgrade rows into one map per stage, where an id owns a block of 50 level entries.
 * OnScriptLoaded empties the stages and refills them, skipping and tracing rows whose stage or
 * level is out of range. GetUpgradeProp then hands out pointers into those blocks, which the next
 * load makes invalid.
 */
#include "config/CConfigMSUpgradeProp.h"

#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

const char* const CConfigMSUpgradeProp::FILE_NAME = "Data\\scp\\MSUpgrade.cse";

CConfigMSUpgradeProp::~CConfigMSUpgradeProp() = default;

BOOL CConfigMSUpgradeProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    for (auto& stage : m_Stages)
        stage.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int stage = CellInt(file, row, 0);
        if (stage < 0 || stage >= STAGES)
        {
            TraceFormat(ConfigTrace(), "CConfigMSUpgradeProp脚本配置超出阶数最大限制。");
            continue;
        }
        const int id = CellInt(file, row, 2);
        // Works on a copy of the id's block and writes it back at the end, so a row refused for
        // its level neither changes the map nor adds an empty id.
        LEVEL_ROWS levels;
        auto found = m_Stages[stage].find(id);
        if (found != m_Stages[stage].end())
            levels = found->second;
        else
            std::memset(levels.data(), 0, sizeof(SMS_UPGRADE_PROP) * LEVELS);
        const int level = CellInt(file, row, 1);
        if (level < 1 || level > LEVELS)
        {
            TraceFormat(ConfigTrace(), "CConfigMSUpgradeProp脚本配置超出等级最大限制。");
            continue;
        }
        SMS_UPGRADE_PROP& entry = levels[level - 1];
        // Marks the entry as filled. Level 7 sits at index 6 with nLevel 7; an entry no row gave
        // keeps 0, and GetUpgradeProp answers null for it.
        entry.nLevel = level;
        for (int i = 0; i < 11; ++i)
            entry.nValues[i] = CellInt(file, row, 3 + i);
        m_Stages[stage][id] = levels;
    }
    return TRUE;
}

BOOL CConfigMSUpgradeProp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                            const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigMSUpgradeProp::Load()
{
    return LoadFile(FILE_NAME);
}

SMS_UPGRADE_PROP* CConfigMSUpgradeProp::GetUpgradeProp(int stage, int level, int id)
{
    if (stage < 0 || stage >= STAGES || level < 1 || level > LEVELS)
        return nullptr;
    auto found = m_Stages[stage].find(id);
    if (found == m_Stages[stage].end())
        return nullptr;
    SMS_UPGRADE_PROP& entry = found->second[level - 1];
    return entry.nLevel == level ? &entry : nullptr;
}
