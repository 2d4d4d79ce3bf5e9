/*
 * Loads per-map rectangles and skill lists from a keyed document, then tests whether an object
 * stands in one of the rectangles. OnScriptLoaded builds one record per map node; IsInSkillArea
 * picks the record of the current map through GetArea and compares the object's location with the
 * chosen list.
 */
#include "config/CConfigSkillAreaManage.h"

#include "outside/Novaleaf/IScriptDocument.h"
#include "config/ConfigHub.h"
#include "include/shell/IClientWorld.h"
#include "include/things/IThing.h"

#include <cstring>
#include <strings.h>

const char* const CConfigSkillAreaManage::FILE_NAME = "Data\\scp\\SkillAreaManage.res";

BOOL CConfigSkillAreaManage::OnScriptLoaded(IScriptTable*, IScriptDocument* document, const char*)
{
    if (!document)
        return FALSE;
    IScriptNode* root = document->GetRoot();
    if (!root)
        return FALSE;
    m_Areas.clear();
    const int maps = root->GetChildCount();
    for (int m = 0; m < maps; ++m)
    {
        IScriptNode* map = root->GetChild(m);
        if (!map)
            continue;
        // Declared inside the loop, so each map starts with empty rectangle lists.
        SSKILL_AREA area;
        area.nMapID = 0;
        // Only the plain array is zeroed by memset; doing that to the whole struct would overwrite
        // the vectors in Rects.
        std::memset(area.lSkills, 0, sizeof area.lSkills);
        map->GetInt("MapID", &area.nMapID, 0);
        const int children = map->GetChildCount();
        for (int c = 0; c < children; ++c)
        {
            IScriptNode* child = map->GetChild(c);
            if (!child)
                continue;
            const char* type = child->GetTypeName();
            if (!type)
                continue;
            if (strcasecmp(type, "ForbidPetAttack") == 0)
            {
                int rect[4] = {};
                // A rectangle is added only when GetIntArray reports success. Several such nodes
                // under one map add up.
                if (child->GetIntArray("rect", rect, 4))
                    area.Rects[0].push_back({rect[0], rect[1], rect[2], rect[3]});
            }
            else if (strcasecmp(type, "ForbidPetSkill") == 0)
            {
                // Zeroed again so that a shorter list leaves no values of an earlier node behind;
                // the lists are not merged.
                std::memset(area.lSkills, 0, sizeof area.lSkills);
                child->GetIntArray("skills", area.lSkills, SSKILL_AREA::MAX_SKILLS);
            }
        }
        // A later node with the same map id replaces the earlier one.
        m_Areas[area.nMapID] = area;
    }
    return TRUE;
}

BOOL CConfigSkillAreaManage::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                              const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigSkillAreaManage::Load()
{
    return LoadFileQuiet(FILE_NAME);
}

const SSKILL_AREA* CConfigSkillAreaManage::GetArea(int mapID) const
{
    auto found = m_Areas.find(mapID);
    return found != m_Areas.end() ? &found->second : nullptr;
}

BOOL CConfigSkillAreaManage::IsInSkillArea(IThing* object, int list) const
{
    // The list number indexes Rects, which has two entries, so it is checked before use.
    if (list < 0 || list > 1 || !object || !ConfigWorld())
        return FALSE;
    // Every thing the client knows stands on the map the world holds.
    const SSKILL_AREA* area = GetArea(static_cast<int>(ConfigWorld()->GetControllerExtra()));
    if (!area)
        return FALSE;
    DWORD loc = 0;
    object->GetLoc(&loc);
    // The low half of loc is x and the high half is y, each widened with its sign: 0x0005FFFE
    // gives x = -2 and y = 5.
    const int x = static_cast<short>(loc & 0xFFFF);
    const int y = static_cast<short>(loc >> 16);
    for (const SSKILL_AREA_RECT& rect : area->Rects[list])
        if (rect.nLeft <= x && x < rect.nRight && rect.nTop <= y && y < rect.nBottom)
            return TRUE;
    return FALSE;
}
