// Skills by quality of NewDemonQuanlitySkill.cse (one header row): per quality
// 1-5 a weighted list of skill ids and a default, the first id above 0 listed
// for it.
#pragma once

#include "config/ConfigureBase.h"

#include <vector>

struct SNEWDEMON_QUALITY_SKILL
{
    int nQuality;
    int nSkillID;
    int nWeight;
};

class CConfigNewDemonQualitySkill : public ConfigureBase
{
  public:
    enum
    {
        QUALITIES = 5
    };

    CConfigNewDemonQualitySkill();

    BOOL ParseScript(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // A quality outside 1-5 is taken as 1. The first listed skill whose
    // running weight passes a draw in 1-9999, else the default (0 when the
    // file gave none).
    int RandomQualitySkill(int quality);

  private:
    void Clear();

    std::vector<SNEWDEMON_QUALITY_SKILL> m_Lists[QUALITIES];
    int m_Defaults[QUALITIES];
};
