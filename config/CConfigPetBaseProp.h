// Pet base values of PetBaseProp.cse (two header rows): per pet kind eight
// records, one per variation level 0-7. Rows of one kind accumulate.
#pragma once

#include "config/CScriptSink.h"

#include <array>
#include <map>

struct SPET_BASE_PROP
{
    int nVariation;  // column 1
    int nPetKind;    // column 0
    char szName[32]; // column 2
    int nColumn3;
    // Columns 7-14; 11-14 (entries 4-7) are the four magic-defence shares in percent.
    int lValue[8];
    int lValue2[3]; // columns 4-6
};
static_assert(sizeof(SPET_BASE_PROP) == 88, "pet base layout");

class CConfigPetBaseProp : public CScriptSink
{
  public:
    enum
    {
        VARIATIONS = 8
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigPetBaseProp();

    BOOL Load();
    // Null for an unknown kind or a variation outside 0-7.
    SPET_BASE_PROP* GetPetBaseProp(int petKind, int variation);

    static const char* const FILE_NAME;

  private:
    std::map<int, std::array<SPET_BASE_PROP, VARIATIONS>> m_Kinds;
};
