/*
 * Fills one fixed-size record from a row of cells, the single columns first and then three columns
 * per item. The item count has to be stored before the item loop, because ReadItemCount takes the
 * loop's bound from it.
 */
#include "config/SSALE_RECORD.h"

#include "config/CScriptSink.h"

#include <cstring>

// A written count of 12 gives 10 and -1 gives 0, while nItemCount keeps the number from the file.
int SSALE_RECORD::ReadItemCount() const
{
    if (nItemCount <= 0)
        return 0;
    return nItemCount < ITEMS ? nItemCount : ITEMS;
}

void ReadSaleRecord(const CScriptValue& file, int row, bool withColumn20, SSALE_RECORD& record)
{
    // Item slots past the count, nUnused and a skipped nColumn20 are not assigned below, so their
    // zeros come from here.
    std::memset(&record, 0, sizeof record);
    record.nGroup = CScriptSink::CellInt(file, row, 1);
    CScriptSink::CellText(file, row, 2, record.szName, sizeof record.szName);
    record.nColumn3 = CScriptSink::CellInt(file, row, 3);
    for (int i = 0; i < 10; ++i)
        record.nValues[i] = CScriptSink::CellInt(file, row, 5 + i);
    record.nItemCount = CScriptSink::CellInt(file, row, 15);
    CScriptSink::CellText(file, row, 16, record.szText1, sizeof record.szText1);
    CScriptSink::CellText(file, row, 17, record.szText2, sizeof record.szText2);
    record.nColumn18 = CScriptSink::CellInt(file, row, 18);
    const int count = record.ReadItemCount();
    for (int j = 0; j < count; ++j)
    {
        SSALE_ITEM& item = record.Items[j];
        // Item j = 2 takes columns 25, 26 and 27.
        item.nItemID = CScriptSink::CellInt(file, row, 19 + 3 * j);
        if (withColumn20)
            item.nColumn20 = CScriptSink::CellInt(file, row, 20 + 3 * j);
        item.nQuantity = CScriptSink::CellInt(file, row, 21 + 3 * j);
    }
}
