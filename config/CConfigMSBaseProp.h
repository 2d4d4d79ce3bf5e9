// Base attributes of war souls by type (0-3), id and level (0-4), from
// MSBaseProp.cse, whose first two rows are headers. Rows for different levels
// of one id accumulate into one record.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SMS_ATTRIBUTE_ENTRY
{
    int nAttributeID; // column c
    int nColumn3;     // column c + 3
    int nValue;       // column c + 4
    int nColumn2;     // column c + 2
};
static_assert(sizeof(SMS_ATTRIBUTE_ENTRY) == 16, "attribute entry layout");

struct SMS_BASE_PROP_LEVEL
{
    enum
    {
        FIRST_COUNT = 17,
        SECOND_COUNT = 5,
        THIRD_COUNT = 17
    };
    int nID;                                  // column 1
    int nLevel;                               // column 2
    int nValues[4];                           // columns 4-7
    SMS_ATTRIBUTE_ENTRY First[FIRST_COUNT];   // from columns 8 + 5j
    SMS_ATTRIBUTE_ENTRY Second[SECOND_COUNT]; // from columns 93 + 5j
    SMS_ATTRIBUTE_ENTRY Third[THIRD_COUNT];   // from columns 118 + 5j
};
static_assert(sizeof(SMS_BASE_PROP_LEVEL) == 648, "base level layout");

struct SMS_BASE_PROP
{
    enum
    {
        LEVELS = 5
    };
    SMS_BASE_PROP_LEVEL Levels[LEVELS];
};

class CConfigMSBaseProp : public CScriptSink
{
  public:
    enum
    {
        TYPES = 4
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigMSBaseProp();

    BOOL Load();
    // The value of the first entry with that attribute id, searching the
    // level's first list, then its third, then its second; 0 when nothing
    // matches. The search does not stop at an entry with id 0: a second row
    // for one level leaves the entries of the first row behind its own end.
    int GetBaseProp(int type, int id, int level, int attributeID) const;

    static const char* const FILE_NAME;

  private:
    std::map<int, SMS_BASE_PROP> m_Types[TYPES];
};
