// Named effect levels of war souls, from MSEffectLevel.cse (one header row).
// Beside the records the table keeps one map over the whole file from a value
// to its index, whatever row gave it.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SMS_EFFECT_LEVEL
{
    enum
    {
        VALUES = 30
    };
    int nID;             // column 0, low 16 bits
    char szName[128];    // column 1
    int nValues[VALUES]; // value k (1-30) from column 3k
};
static_assert(sizeof(SMS_EFFECT_LEVEL) == 252, "effect level layout");

class CConfigMSEffectLevel : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigMSEffectLevel();

    BOOL Load();
    // Fills the one of *value and *index that the caller left 0: the index of
    // a value (0 for a value no row lists), or value number *index (1-30) of
    // the record. The index of a value comes from the file-wide map, so it
    // may be the index another id's row gave that value (a later row wins).
    // FALSE when both are 0 or both are set, when *index is above 30, when a
    // pointer is null or when the id has no record.
    BOOL GetEffectLevel(int id, WORD* value, WORD* index) const;
    // "" when the id has no record.
    const char* GetEffectLevelName(int id) const;

    static const char* const FILE_NAME;

  private:
    std::map<WORD, SMS_EFFECT_LEVEL> m_Levels;
    std::map<int, int> m_ValueIndex;
};
