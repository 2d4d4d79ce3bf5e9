/*
 * Reads each property row into a zeroed local record, traces doubtful values and stores the record
 * in a map by its id. The checks only report; none of them drops a row or changes a value. Lookups
 * return pointers into the map, which last until the next parse clears it.
 */
#include "config/CConfigNewDemonProperty.h"

#include "config/CScriptSink.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

namespace {
// The name and text fields hold one byte more than they take.
const size_t NAME_TAKES = 32;
const size_t TEXT_TAKES = 256;
} // namespace

BOOL CConfigNewDemonProperty::ParseScript(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    // A null table has returned by now, so the properties already held survive it.
    m_Properties.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        SNEWDEMON_PROPERTY record;
        std::memset(&record, 0, sizeof record);
        record.nID = CScriptSink::CellInt(file, row, 0);
        if (record.nID <= 0)
            TraceFormat(ConfigTrace(), "守护神属性(property=%d)ID最好配为正整数!", int(record.nID));
        record.nColumn3 = CScriptSink::CellInt(file, row, 3);
        record.nColumn4 = CScriptSink::CellInt(file, row, 4);
        CScriptSink::CellText(file, row, 1, record.szName, NAME_TAKES);
        CScriptSink::CellText(file, row, 2, record.szText, TEXT_TAKES);
        // The flag is the reverse of the cell: 1 is stored as 0, and every other number, 0
        // included, as 1.
        record.nFlag = CScriptSink::CellInt(file, row, 5) != 1 ? 1 : 0;
        record.nColumn6 = CScriptSink::CellInt(file, row, 6);
        // From here the columns run on without a gap: bounds in 7-12, then values in 13-17, 18-22
        // and 23-28.
        for (int i = 0; i < 6; ++i)
            record.nBounds[i] = CScriptSink::CellInt(file, row, 7 + i);
        for (int i = 0; i < 5; ++i)
            record.nValues1[i] = CScriptSink::CellInt(file, row, 13 + i);
        for (int i = 0; i < 5; ++i)
            record.nValues2[i] = CScriptSink::CellInt(file, row, 18 + i);
        for (int i = 0; i < 6; ++i)
            record.nValues3[i] = CScriptSink::CellInt(file, row, 23 + i);
        // Bounds 0 and 1 are not compared.
        for (int j = 2; j <= 5; ++j)
            if (record.nBounds[j] <= record.nBounds[j - 1])
                TraceFormat(ConfigTrace(), "守护神属性(%d)数值区间[%d][%d,%d]错误,麻烦检查!", int(record.nID),
                            j, int(record.nBounds[j - 1]), int(record.nBounds[j]));
        // Reached whether or not a bound was traced. Bounds 0, 10, 20, 20, 30, 40 give one
        // message, for j = 3, because 20 is not above 20, and the record is stored unchanged.
        m_Properties[record.nID] = record;
    }
    return TRUE;
}

SNEWDEMON_PROPERTY* CConfigNewDemonProperty::GetProperty(int propertyID)
{
    auto found = m_Properties.find(propertyID);
    return found != m_Properties.end() ? &found->second : nullptr;
}
