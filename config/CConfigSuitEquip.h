// Equipment suits of SuitEquip.res and what a number of worn pieces grants.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SSUIT_EQUIP
{
    int nSuitID;         // suitequipid
    char szName[32];     // suitequipname, at most 31 bytes
    int nMaxPiece;       // suitemaxpiece, at most 15
    int lEffect[16][12]; // row p from suiteeffectpiece<p>, p 2 .. nMaxPiece; rows 0 and 1 stay zero
};

class CConfigSuitEquip : public CScriptSink
{
  public:
    enum
    {
        MAX_PIECE = 15,
        EFFECT_VALUES = 12,
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // Null for an unknown suit.
    SSUIT_EQUIP* GetSuitEquip(int suitID);

    static const char* const FILE_NAME;

  private:
    std::map<int, SSUIT_EQUIP> m_Suits;
};
