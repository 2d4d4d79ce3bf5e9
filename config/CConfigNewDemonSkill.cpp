/*
 * Loads the guardian skills into a map by id and, in the same pass, builds what RandomSkill needs:
 * a weighted list and a default for each quality. The lists hold ids, not pointers, so a draw ends
 * with a lookup in the map. Map, lists and defaults belong to one parse and are cleared together.
 * Pointers to records hold only until the next parse.
 */
#include "config/CConfigNewDemonSkill.h"

#include "config/CScriptSink.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

namespace {
const size_t NAME_TAKES = 32;
const size_t TEXT_TAKES = 256;

int Cell(const CScriptValue& file, int row, int column)
{
    return CScriptSink::CellInt(file, row, column);
}

// Copies a run of neighbouring cells; out must have room for count numbers.
void ReadInts(const CScriptValue& file, int row, int firstColumn, int* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = Cell(file, row, firstColumn + i);
}
} // namespace

CConfigNewDemonSkill::CConfigNewDemonSkill()
{
    Clear();
}

void CConfigNewDemonSkill::Clear()
{
    m_Skills.clear();
    for (int q = 0; q < QUALITIES; ++q)
    {
        m_Lists[q].clear();
        m_Defaults[q] = 0;
    }
}

BOOL CConfigNewDemonSkill::ParseScript(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    // The old skills go before any row is checked, so a file refused part way leaves only its rows
    // up to the refused one, not the former table.
    Clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int id = Cell(file, row, 0);
        if (id <= 0)
            TraceFormat(ConfigTrace(), "守护神技能(%d)最好配为正整数!", id);
        // A reference into the map: the record is filled in place and is already in the table if
        // the quality check below ends the parse.
        SNEWDEMON_SKILL& record = m_Skills[id];
        // A repeated id finds its old record here, and zeroing keeps its old fields from showing
        // through.
        std::memset(&record, 0, sizeof record);
        record.nID = id;
        record.nQuality = Cell(file, row, 3);
        CScriptSink::CellText(file, row, 1, record.szName, NAME_TAKES);
        CScriptSink::CellText(file, row, 2, record.szText, TEXT_TAKES);
        const int quality = record.nQuality;
        if (quality < 1 || quality > QUALITIES)
        {
            TraceFormat(ConfigTrace(), "守护神技能(%d)品质(%d)错误,麻烦检查!", id, quality);
            return FALSE;
        }
        // The packed record's arrays are filled through aligned locals.
        int values[6];
        // One buffer serves all the runs, so each must be copied into the record before the next
        // read overwrites it.
        ReadInts(file, row, 4, values, 3);
        std::memcpy(record.nValues1, values, sizeof record.nValues1);
        ReadInts(file, row, 11, values, 6);
        std::memcpy(record.nValues2, values, sizeof record.nValues2);
        // Entry 0 of this array has no column and is 0; columns 22-26 fill entries 1-5.
        values[0] = 0;
        ReadInts(file, row, 22, values + 1, 5);
        std::memcpy(record.nValues3, values, sizeof record.nValues3);
        ReadInts(file, row, 7, values, 3);
        std::memcpy(record.nValues4, values, sizeof record.nValues4);
        record.nColumn10 = Cell(file, row, 10);
        ReadInts(file, row, 17, values, 5);
        std::memcpy(record.nValues5, values, sizeof record.nValues5);
        record.nColumn27 = Cell(file, row, 27);
        int weights[QUALITIES];
        // Columns 28-32 are the weights for qualities 1-5. They are independent of the skill's own
        // quality, so one skill can stand in several lists.
        ReadInts(file, row, 28, weights, QUALITIES);
        std::memcpy(record.nWeights, weights, sizeof record.nWeights);
        // Entry 0 is 0 again. It holds for both arrays below, because their reads start at entry
        // 1.
        values[0] = 0;
        ReadInts(file, row, 33, values + 1, 4);
        std::memcpy(record.nValues6, values, sizeof record.nValues6);
        ReadInts(file, row, 37, values + 1, 4);
        std::memcpy(record.nValues7, values, sizeof record.nValues7);
        record.nColumn41 = Cell(file, row, 41);
        record.nColumn42 = Cell(file, row, 42);
        for (int q = 0; q < QUALITIES; ++q)
            if (weights[q] > 0)
                m_Lists[q].push_back({id, weights[q]});
        // The default follows the skill's own quality, not its weights: the first skill with an id
        // above 0 takes it, even with no weight at all.
        if (m_Defaults[quality - 1] <= 0)
            m_Defaults[quality - 1] = id;
    }
    return TRUE;
}

SNEWDEMON_SKILL* CConfigNewDemonSkill::GetSkill(int skillID)
{
    auto found = m_Skills.find(skillID);
    return found != m_Skills.end() ? &found->second : nullptr;
}

SNEWDEMON_SKILL* CConfigNewDemonSkill::RandomSkill(int quality, int draw)
{
    if (quality < 1 || quality > QUALITIES)
        quality = 1;
    if (draw <= 0)
        draw = RandomRange(10000, 1);
    // The default stands as the answer until the draw falls on a listed skill.
    int candidate = m_Defaults[quality - 1];
    long long sum = 0;
    for (const SWEIGHTED& entry : m_Lists[quality - 1])
    {
        // Parsing lists ids of 0 or below after only a message, so they are passed over here
        // together with their weight.
        if (entry.nSkillID <= 0)
            continue;
        if (candidate <= 0)
            candidate = entry.nSkillID;
        sum += entry.nWeight;
        // With default 4 and a list of skill 7 at 3000 and skill 9 at 2000, a draw of 3500 gives
        // 9; a draw of 5000 is not below the total and leaves 4.
        if (draw < sum)
        {
            candidate = entry.nSkillID;
            break;
        }
    }
    return GetSkill(candidate);
}
