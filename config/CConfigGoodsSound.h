// The sounds of goods, from GoodsSound.cse: seven sound kinds per goods id.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SGOODS_SOUND
{
    int nGoodsID;  // column 1
    int lSound[7]; // columns 3-9, by sound kind 0-6 (4 attack, 5 be-hit)
};

class CConfigGoodsSound : public CScriptSink
{
  public:
    enum
    {
        KIND_COUNT = 7,
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // 0 for an unknown goods id or a kind above 6.
    int GetGoodsSound(int goodsID, unsigned kind) const;

    static const char* const FILE_NAME;

  private:
    std::map<int, SGOODS_SOUND> m_Sounds;
};
