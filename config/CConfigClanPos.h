// Clan positions of ClanPosCfg.cse (no header row), by clan level and
// position. A level and position that stand twice reject the file.
#pragma once

#include "config/CScriptSink.h"

#include <unordered_map>

struct SCLAN_POS
{
    int lValue[7]; // columns 0-6: 0 the clan level, 1 the position
};

class CConfigClanPos : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigClanPos();

    BOOL Load();
    // Null for an unknown level or position.
    SCLAN_POS* GetClanPos(int level, int position);

    static const char* const FILE_NAME;

  private:
    std::unordered_map<int, std::unordered_map<int, SCLAN_POS>> m_Levels;
};
