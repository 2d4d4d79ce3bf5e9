/*
 * Keeps a weighted skill list and a fallback skill for each quality. Parsing appends the id and
 * weight pairs of a row to the list of its quality, and RandomQualitySkill walks that list in file
 * order until the running weight passes one draw. Several rows of one quality therefore extend the
 * same list.
 */
#include "config/CConfigNewDemonQualitySkill.h"

#include "config/CScriptSink.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

CConfigNewDemonQualitySkill::CConfigNewDemonQualitySkill()
{
    Clear();
}

// Lists and defaults are reset together, since a default is an id taken from the list beside it.
void CConfigNewDemonQualitySkill::Clear()
{
    for (int q = 0; q < QUALITIES; ++q)
    {
        m_Lists[q].clear();
        m_Defaults[q] = 0;
    }
}

BOOL CConfigNewDemonQualitySkill::ParseScript(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    Clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int quality = CScriptSink::CellInt(file, row, 0);
        if (quality < 1 || quality > QUALITIES)
        {
            TraceFormat(ConfigTrace(), "品质区间(%d)配置错误", quality);
            continue;
        }
        // The count is the file's word; pairs that start past the row's end
        // would only add skill id 0, which no draw and no default takes, so
        // the walk stops at the row's end.
        const int cells = file.GetChild(row).GetChildCount();
        // Quality and count fill the first two cells. Six cells hold 5 / 2 = 2 pairs; seven give 6
        // / 2 = 3, the last with its id in the row but its weight cell past the end.
        const int pairsInRow = cells > 2 ? (cells - 1) / 2 : 0;
        int count = CScriptSink::CellInt(file, row, 1);
        if (count > pairsInRow)
            count = pairsInRow;
        // A count of 0 or below adds nothing.
        for (int j = 0; j < count; ++j)
        {
            SNEWDEMON_QUALITY_SKILL entry;
            entry.nQuality = quality;
            entry.nSkillID = CScriptSink::CellInt(file, row, 2 + 2 * j);
            entry.nWeight = CScriptSink::CellInt(file, row, 3 + 2 * j);
            m_Lists[quality - 1].push_back(entry);
            // Replaced as long as it is not above 0: ids 0, 12, 15 leave 12 as the default.
            if (m_Defaults[quality - 1] <= 0)
                m_Defaults[quality - 1] = entry.nSkillID;
        }
    }
    return TRUE;
}

int CConfigNewDemonQualitySkill::RandomQualitySkill(int quality)
{
    if (quality < 1 || quality > QUALITIES)
        quality = 1;
    const int draw = RandomRange(10000, 1);
    long long sum = 0;
    for (const SNEWDEMON_QUALITY_SKILL& entry : m_Lists[quality - 1])
    {
        // The entry's weight is left out too, so it takes no share of the draw.
        if (entry.nSkillID <= 0)
            continue;
        sum += entry.nWeight;
        // With skill 12 at 4000 and skill 15 at 3000, a draw of 4000 gives 15, while 7000 passes
        // both and gives the default.
        if (draw < sum)
            return entry.nSkillID;
    }
    return m_Defaults[quality - 1];
}
