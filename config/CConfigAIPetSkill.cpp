/*
 * Reads the pet skills from the script document into a map by PetSkillID and looks them up there.
 * Load starts the loader, which is expected to answer through OnScriptLoaded.
 */
#include "config/CConfigAIPetSkill.h"

#include "outside/Novaleaf/IScriptDocument.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

const char* const CConfigAIPetSkill::FILE_NAME = "Data\\scp\\AIPetSkill.res";

CConfigAIPetSkill::~CConfigAIPetSkill() = default;

BOOL CConfigAIPetSkill::OnScriptLoaded(IScriptTable*, IScriptDocument* document, const char*)
{
    IScriptNode* root = document ? document->GetRoot() : nullptr;
    if (!root)
    {
        TraceFormat(ConfigTrace(), "AI脚本装载失败...原因:没资源对象？...");
        return FALSE;
    }
    const int count = root->GetChildCount();
    for (int i = 0; i < count; ++i)
    {
        IScriptNode* node = root->GetChild(i);
        if (!node)
            continue;
        SAI_PET_SKILL record;
        // Clears the arrays too, so entries that GetIntArray does not fill stay 0.
        std::memset(&record, 0, sizeof record);
        // Nodes without this key all get id 0 and so share one record.
        node->GetInt("PetSkillID", &record.nPetSkillID, 0);
        node->GetInt("SkillV2ID", &record.nSkillV2ID, -1);
        // An absent key reads as "", which leaves the zeroed name as it is.
        CopyText(record.szName, sizeof record.szName, node->GetString("Name"));
        node->GetInt("SkillType", &record.nSkillType, 0);
        node->GetInt("CommonColding", &record.nCommonColding, 0);
        node->GetIntArray("Probabilitys", record.lProbabilitys, 8);
        node->GetIntArray("Probabilitys_EX", record.lProbabilitysEx, 8);
        node->GetInt("ImgResID", &record.nImgResID, 0);
        // A repeated id is only reported; the later record replaces the earlier one. Loading the
        // same file twice therefore reports its ids again.
        if (m_Skills.count(record.nPetSkillID))
            TraceFormat(ConfigTrace(), "AI宠物技能脚本...ID重复:%d...", record.nPetSkillID);
        m_Skills[record.nPetSkillID] = record;
    }
    return TRUE;
}

BOOL CConfigAIPetSkill::OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*)
{
    return FALSE;
}

BOOL CConfigAIPetSkill::Load()
{
    return LoadFileQuiet(FILE_NAME);
}

SAI_PET_SKILL* CConfigAIPetSkill::GetAIPetSkill(int petSkillID)
{
    auto found = m_Skills.find(petSkillID);
    // The pointer leads into the map. Map nodes do not move, so it survives later inserts, but a
    // reload of the same id overwrites the record behind it.
    return found != m_Skills.end() ? &found->second : nullptr;
}
