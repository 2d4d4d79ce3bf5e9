// War-soul special skills by key, from WorkSkillScp\MSSpecialSkillProp.cse (no
// header row). Every entry of a row stands in all seven level lists.
#pragma once

#include "config/CScriptSink.h"

#include <map>
#include <vector>

struct SMS_SPECIAL_SKILL_ENTRY
{
    WORD wID;      // column 2 + 5g
    int nColumn4;  // column 4 + 5g
    WORD wColumn5; // column 5 + 5g
    WORD wValue;   // column 6 + 5g
};

struct SMS_SPECIAL_SKILL
{
    enum
    {
        LEVELS = 7
    };
    std::vector<SMS_SPECIAL_SKILL_ENTRY> Levels[LEVELS]; // levels 1-7, file order
};

class CConfigMSSpecialSkillProp : public CScriptSink
{
  public:
    enum
    {
        GROUPS = 27
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigMSSpecialSkillProp();

    // The loader's result, without a trace.
    BOOL Load();
    // The value of the first entry with that id in the level's list; 0 for a
    // level outside 1-7, an absent key or no match.
    int GetSpecialSkillProp(int key, int level, WORD id) const;

    static const char* const FILE_NAME;

  private:
    std::map<int, SMS_SPECIAL_SKILL> m_Skills;
};
