// The looks a mount gives, from horseavatar.cse (no header row): per key six
// pairs {pair key, value}. The ride parts ask with a costume's goods id (or a
// ride state) as key and a horse look id as pair key.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SHORSE_AVATAR_PAIR
{
    int nPairKey;
    int nValue;
};

struct SHORSE_AVATAR
{
    int nKey;                   // column 1; column 0 is not read
    SHORSE_AVATAR_PAIR Pair[6]; // columns (2, 3), (4, 5) ... (12, 13)
};
static_assert(sizeof(SHORSE_AVATAR) == 52, "horse avatar layout");

class CConfigHorseAvatar : public CScriptSink
{
  public:
    enum
    {
        PAIR_COUNT = 6
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigHorseAvatar();
    // The value of the first pair whose pair key matches (an empty pair has
    // key 0 and matches 0); 0 for an unknown key or when none matches.
    virtual int GetHorseAvatar(int key, int pairKey);

    BOOL Load();

    static const char* const FILE_NAME;

  private:
    std::map<int, SHORSE_AVATAR> m_Avatars;
};
