/*
 * Hands the script table to a per-id store of levels and looks entries up there by level and id. A
 * reload repeats the first load.
 */
#include "config/CConfigPetAddProp.h"

const char* const CConfigPetAddProp::FILE_NAME = "data\\scp\\PetAddProp.cse";

CConfigPetAddProp::~CConfigPetAddProp() = default;

BOOL CConfigPetAddProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    CScriptValue file(table);
    // The text is the message for rows whose level lies outside the store's range.
    m_Levels.Read(file, "CConfigPetAddProp脚本配置超出等级限制。");
    return TRUE;
}

BOOL CConfigPetAddProp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigPetAddProp::Load()
{
    return LoadFile(FILE_NAME);
}

SPET_ADD_PROP* CConfigPetAddProp::GetPetAddProp(int level, int id)
{
    return m_Levels.Find(level, id);
}
