// Areas of maps where pets may not attack, from SkillAreaManage.res: under
// the root one node per map (MapID); under it nodes of type ForbidPetAttack
// (rect: left, top, right, bottom) and ForbidPetSkill (skills, at most 64).
#pragma once

#include "config/CScriptSink.h"

#include <map>
#include <vector>

struct IThing;

struct SSKILL_AREA_RECT
{
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
};

struct SSKILL_AREA
{
    enum
    {
        MAX_SKILLS = 64
    };

    int nMapID;
    // List 0 holds the ForbidPetAttack rectangles. Nothing fills list 1 yet.
    std::vector<SSKILL_AREA_RECT> Rects[2];
    // The last ForbidPetSkill node of the map; unread values stay 0.
    int lSkills[MAX_SKILLS];
};

class CConfigSkillAreaManage : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    // The loader's result, without a message.
    BOOL Load();
    // 1 when the object stands inside a rectangle of the list (0 or 1) on the
    // map the world holds now: left <= x < right and top <= y < bottom, x and y
    // the object's signed 16-bit location. 0 without a world or a record.
    BOOL IsInSkillArea(IThing* object, int list) const;

    const SSKILL_AREA* GetArea(int mapID) const;

    static const char* const FILE_NAME;

  private:
    std::map<int, SSKILL_AREA> m_Areas;
};
