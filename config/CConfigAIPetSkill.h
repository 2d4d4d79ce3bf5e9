// Skills of AI-controlled pets, AIPetSkill.res: one child of the root per
// skill, read by key. The table is not emptied before a load and takes no
// reload.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SAI_PET_SKILL
{
    int nPetSkillID;        // PetSkillID, 0
    int nSkillV2ID;         // SkillV2ID, -1
    char szName[33];        // Name, at most 32 bytes
    int nSkillType;         // SkillType, 0
    int nCommonColding;     // CommonColding, 0
    int lProbabilitys[8];   // Probabilitys
    int lProbabilitysEx[8]; // Probabilitys_EX
    int nImgResID;          // ImgResID, 0
};
static_assert(sizeof(SAI_PET_SKILL) == 120, "natural alignment: three bytes after the name");

class CConfigAIPetSkill : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // Always 0: the table stays as it is.
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigAIPetSkill();
    // Null for an unknown id.
    virtual SAI_PET_SKILL* GetAIPetSkill(int petSkillID);

    // The loader's result, without a message.
    BOOL Load();

    static const char* const FILE_NAME;

  private:
    std::map<int, SAI_PET_SKILL> m_Skills;
};
