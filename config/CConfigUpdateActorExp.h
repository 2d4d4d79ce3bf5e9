// The experience of each level, from update_actorexp.cse.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SUPDATE_ACTOR_EXP
{
    int nLevel; // column 1, the key
    int nExp;   // column 2
};

class CConfigUpdateActorExp : public CScriptSink
{
  public:
    enum
    {
        MAX_LEVEL = 100,
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigUpdateActorExp();

    BOOL Load();
    // 0 for an unknown level and for every level above 100, listed or not.
    int GetLevelExp(int level) const;

    static const char* const FILE_NAME;

  private:
    std::map<int, SUPDATE_ACTOR_EXP> m_Levels;
};
