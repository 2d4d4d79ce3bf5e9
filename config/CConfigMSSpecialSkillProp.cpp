/*
 * Builds a map from key to seven level lists and searches one of those lists for an id. Load
 * starts the reading by file name, and OnScriptLoaded replaces the whole map, on a reload too. A
 * null table is refused before the map is emptied, so the old data survives it.
 */
#include "config/CConfigMSSpecialSkillProp.h"

const char* const CConfigMSSpecialSkillProp::FILE_NAME = "data\\scp\\WorkSkillScp\\MSSpecialSkillProp.cse";

CConfigMSSpecialSkillProp::~CConfigMSSpecialSkillProp() = default;

BOOL CConfigMSSpecialSkillProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Skills.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        const int key = CellInt(file, row, 0);
        if (key == 0)
            continue;
        SMS_SPECIAL_SKILL skill;
        for (int g = 0; g < GROUPS; ++g)
        {
            SMS_SPECIAL_SKILL_ENTRY entry;
            // Groups are five columns apart: g = 1 takes its id from column 7 and its value from
            // column 11. The cast keeps the low 16 bits, and an id that ends up 0 skips the group.
            entry.wID = static_cast<WORD>(CellInt(file, row, 2 + 5 * g));
            if (entry.wID == 0)
                continue;
            entry.nColumn4 = CellInt(file, row, 4 + 5 * g);
            entry.wColumn5 = static_cast<WORD>(CellInt(file, row, 5 + 5 * g));
            entry.wValue = static_cast<WORD>(CellInt(file, row, 6 + 5 * g));
            for (auto& level : skill.Levels)
                level.push_back(entry);
        }
        // A later row with the same key replaces the earlier skill whole; the two are not merged.
        m_Skills[key] = std::move(skill);
    }
    return TRUE;
}

BOOL CConfigMSSpecialSkillProp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                                 const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigMSSpecialSkillProp::Load()
{
    return LoadFileQuiet(FILE_NAME);
}

int CConfigMSSpecialSkillProp::GetSpecialSkillProp(int key, int level, WORD id) const
{
    if (level < 1 || level > SMS_SPECIAL_SKILL::LEVELS)
        return 0;
    auto found = m_Skills.find(key);
    if (found == m_Skills.end())
        return 0;
    for (const SMS_SPECIAL_SKILL_ENTRY& entry : found->second.Levels[level - 1])
        if (entry.wID == id)
            return entry.wValue;
    return 0;
}
