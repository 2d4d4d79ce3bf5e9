// Samsara light effects of SamsaraLightEffect.cse (no header row), kept in
// file order. The reader sits in the reload place; a first load goes there too.
#pragma once

#include "config/CScriptSink.h"

#include <vector>

struct SSAMSARA_LIGHT_EFFECT
{
    int lValue[6]; // columns 0-5: 0 the threshold, 1-5 one value per occupation
};

class CConfigSamsaraLightEffect : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigSamsaraLightEffect();

    BOOL Load();
    // Column 1-5 of the first row in file order whose threshold is not above
    // value (the file lists thresholds from high to low); 0 for another column
    // or when no row qualifies.
    int GetLightEffect(int value, int column) const;

    static const char* const FILE_NAME;

  private:
    std::vector<SSAMSARA_LIGHT_EFFECT> m_Effects;
};
