// War-soul upgrade rows by stage (0-3), id and level (1-50), from MSUpgrade.cse
// (one header row). Rows for different levels of one id accumulate.
#pragma once

#include "config/CScriptSink.h"

#include <array>
#include <map>

struct SMS_UPGRADE_PROP
{
    int nLevel;      // column 1; 0 for a level no row gave
    int nValues[11]; // columns 3-13
};
static_assert(sizeof(SMS_UPGRADE_PROP) == 48, "upgrade row layout");

class CConfigMSUpgradeProp : public CScriptSink
{
  public:
    enum
    {
        STAGES = 4,
        LEVELS = 50
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigMSUpgradeProp();

    BOOL Load();
    // Null for a stage outside 0-3, a level outside 1-50, an absent id, or a
    // level that no row of the id filled.
    SMS_UPGRADE_PROP* GetUpgradeProp(int stage, int level, int id);

    static const char* const FILE_NAME;

  private:
    typedef std::array<SMS_UPGRADE_PROP, LEVELS> LEVEL_ROWS;
    std::map<int, LEVEL_ROWS> m_Stages[STAGES];
};
