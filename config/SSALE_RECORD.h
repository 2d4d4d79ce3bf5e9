// One row of a mall file or of the trade file. The record starts zeroed.
#pragma once

class CScriptValue;

struct SSALE_ITEM
{
    int nItemID;    // column 19 + 3j
    int nColumn20;  // column 20 + 3j, mall files only (0 in the trade file)
    int nUnused[8]; // no file fills them
    int nQuantity;  // column 21 + 3j
};
static_assert(sizeof(SSALE_ITEM) == 44, "sale item layout");

struct SSALE_RECORD
{
    enum
    {
        ITEMS = 10
    };
    int nGroup;        // column 1: the group of a mall, the type of the trade file
    char szName[32];   // column 2
    int nColumn3;      // column 3 (column 4 is not read)
    int nValues[10];   // columns 5-14
    int nItemCount;    // column 15, as written
    char szText1[32];  // column 16
    char szText2[512]; // column 17
    int nColumn18;     // column 18
    SSALE_ITEM Items[ITEMS];

    // Column 8: how many a gift pack sells at once.
    int SinglePurchaseCount() const { return nValues[3]; }
    // Column 12: the trade file's list key.
    int ListKey() const { return nValues[7]; }
    // Items 0 to item count - 1, never more than ten.
    int ReadItemCount() const;
};
static_assert(sizeof(SSALE_RECORD) == 1072, "sale record layout");

// Reads row of a sale file into a zeroed record; withColumn20 reads the
// second column of each item (the malls do, the trade file does not).
void ReadSaleRecord(const CScriptValue& file, int row, bool withColumn20, SSALE_RECORD& record);
