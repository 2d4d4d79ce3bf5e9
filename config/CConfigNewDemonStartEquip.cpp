/*
 * Reads the star-ring items into a map by item id and returns pointers to the stored records. Each
 * row is built in a zeroed local record and enters the map only once it is complete, so a skipped
 * row leaves no trace there. The next parse clears the map and ends the life of those pointers.
 */
#include "config/CConfigNewDemonStartEquip.h"

#include "config/CScriptSink.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

BOOL CConfigNewDemonStartEquip::ParseScript(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Items.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        SNEWDEMON_START_EQUIP record;
        std::memset(&record, 0, sizeof record);
        record.nID = CScriptSink::CellInt(file, row, 0);
        if (record.nID <= 0)
        {
            TraceFormat(ConfigTrace(), "星环物品(%d)配置错误", record.nID);
            continue;
        }
        record.nQuality = CScriptSink::CellInt(file, row, 1);
        if (record.nQuality < 1 || record.nQuality > 5)
        {
            TraceFormat(ConfigTrace(), "星环物品(%d)品质[%d]配置错误,麻烦检查", record.nID, record.nQuality);
            // Corrected only after the message, so the trace shows the number from the file.
            record.nQuality = 1;
        }
        for (int i = 0; i < 2; ++i)
            record.nValues1[i] = CScriptSink::CellInt(file, row, 2 + i);
        // Two arrays are filled from alternating columns: 4, 6, 8, 10, 12 go to the first and 5,
        // 7, 9, 11, 13 to the second. For i = 2 that is columns 8 and 9.
        for (int i = 0; i < 5; ++i)
        {
            record.nValues2[i] = CScriptSink::CellInt(file, row, 4 + 2 * i);
            record.nValues3[i] = CScriptSink::CellInt(file, row, 5 + 2 * i);
        }
        CScriptSink::CellText(file, row, 14, record.szName, sizeof record.szName);
        CScriptSink::CellText(file, row, 15, record.szText, sizeof record.szText);
        // A repeated id replaces the earlier item.
        m_Items[record.nID] = record;
    }
    return TRUE;
}

SNEWDEMON_START_EQUIP* CConfigNewDemonStartEquip::GetStartEquip(int itemID)
{
    auto found = m_Items.find(itemID);
    return found != m_Items.end() ? &found->second : nullptr;
}

int CConfigNewDemonStartEquip::GetStartEquipValue(int) const
{
    return 0;
}
