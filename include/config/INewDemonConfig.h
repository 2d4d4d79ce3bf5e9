// The guardian tables as the configuration manager hands them out (its slot
// 54), with the records they return. Entrava reads the level record's look
// resource; the outside libraries use the rest. Operations in slot order.
#pragma once

#include <cstddef>

// One guardian level (0-14).
struct SNEWDEMON_INFO
{
    int nLevel;     // column 0
    int nLevel2;    // column 0 again
    int nValues[3]; // columns 2-4
    int nColumn1;   // column 1
    int nLookResID; // column 5
};
static_assert(sizeof(SNEWDEMON_INFO) == 28, "guardian level layout");
static_assert(offsetof(SNEWDEMON_INFO, nLookResID) == 24, "the look resource is word 6");

#pragma pack(push, 1)
struct SNEWDEMON_PROPERTY
{
    int nID;          // column 0
    int nColumn3;     // column 3
    int nColumn4;     // column 4
    char szName[33];  // column 1, at most 31 bytes
    char szText[257]; // column 2, at most 255 bytes
    int nFlag;        // 1 when column 5 is not 1
    int nColumn6;     // column 6
    int nBounds[6];   // columns 7-12
    int nValues1[5];  // columns 13-17
    int nValues2[5];  // columns 18-22
    int nValues3[6];  // columns 23-28
};

struct SNEWDEMON_SKILL
{
    int nID;          // column 0
    int nQuality;     // column 3, 1-5
    char szName[33];  // column 1, at most 31 bytes
    char szText[257]; // column 2, at most 255 bytes
    int nValues1[3];  // columns 4-6
    int nValues2[6];  // columns 11-16
    int nValues3[6];  // 0, then columns 22-26
    int nValues4[3];  // columns 7-9
    int nColumn10;    // column 10
    int nValues5[5];  // columns 17-21
    int nColumn27;    // column 27
    int nWeights[5];  // columns 28-32: the weight in the draws of qualities 1-5
    int nValues6[5];  // 0, then columns 33-36
    int nValues7[5];  // 0, then columns 37-40
    int nColumn41;    // column 41
    int nColumn42;    // column 42
};
#pragma pack(pop)
static_assert(sizeof(SNEWDEMON_PROPERTY) == 398, "guardian property layout");
static_assert(sizeof(SNEWDEMON_SKILL) == 466, "guardian skill layout");

// A star-ring item.
struct SNEWDEMON_START_EQUIP
{
    int nID;          // column 0
    int nQuality;     // column 1, 1-5
    int nValues1[2];  // columns 2-3
    int nValues2[5];  // columns 4, 6, 8, 10, 12
    int nValues3[5];  // columns 5, 7, 9, 11, 13
    int nUnused[5];   // no column fills them
    char szName[32];  // column 14
    char szText[256]; // column 15
};
static_assert(sizeof(SNEWDEMON_START_EQUIP) == 364, "star-ring item layout");

struct INewDemonConfig
{
    virtual SNEWDEMON_PROPERTY* GetProperty(int propertyID) = 0; // 0
    virtual SNEWDEMON_SKILL* GetSkill(int skillID) = 0;          // 1
    // A draw of 0 or below draws one itself.
    virtual SNEWDEMON_SKILL* RandomSkill(int quality, int draw) = 0; // 2
    virtual SNEWDEMON_INFO* GetInfo(int level) = 0;                  // 3
    virtual SNEWDEMON_START_EQUIP* GetStartEquip(int itemID) = 0;    // 4
    // Quality 1-5 from the letter's first or (secondSet) second weights.
    virtual int RandomLetterQuality(int letterID, int secondSet, int draw) = 0; // 5
    virtual int GetLetterValue1(int letterID) = 0;                              // 6: -1 outside 1-5
    virtual int GetLetterValue2(int letterID) = 0;                              // 7: -1 outside 1-5
    virtual int GetLetterValue3(int letterID) = 0;                              // 8: -1 outside 1-5
    virtual int GetLetterValue4(int letterID) = 0;                              // 9: 0
    virtual int GetStartEquipValue(int itemID) = 0;                             // 10: 0
    // Indexes outside 1-5 are taken as 1.
    virtual int GetQualityInterval(int row, int column) = 0; // 11
    // A column 1-5 drawn by the summed weights of the listed rows.
    virtual int RandomQualityByRows(const int* rows, int count) = 0; // 12
    virtual int RandomQualitySkill(int quality) = 0;                 // 13
    virtual int GetExtraValue(int value) = 0;                        // 14: 0

  protected:
    ~INewDemonConfig() = default;
};
