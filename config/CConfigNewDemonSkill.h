// Guardian skills of NewDemonSkills.cse (one header row), with one weighted
// draw list and one default skill per quality 1-5. A skill of a quality outside
// 1-5 fails the file; it is left in the table with its id, quality, name and
// text only, and the rows after it are not read.
#pragma once

#include "config/ConfigureBase.h"
#include "include/config/INewDemonConfig.h"

#include <map>
#include <vector>

class CConfigNewDemonSkill : public ConfigureBase
{
  public:
    enum
    {
        QUALITIES = 5
    };

    CConfigNewDemonSkill();

    BOOL ParseScript(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    SNEWDEMON_SKILL* GetSkill(int skillID);
    // A quality outside 1-5 is taken as 1; a draw not above 0 is drawn in
    // 1-9999. The first listed skill whose running weight passes the draw,
    // else the quality's default (or the first listed skill when there is no
    // default); null when that skill has no record.
    SNEWDEMON_SKILL* RandomSkill(int quality, int draw);

  private:
    struct SWEIGHTED
    {
        int nSkillID;
        int nWeight;
    };

    void Clear();

    std::map<int, SNEWDEMON_SKILL> m_Skills;
    std::vector<SWEIGHTED> m_Lists[QUALITIES];
    int m_Defaults[QUALITIES];
};
