/*
 * Passes the script table to a per-id store of levels and answers lookups from it. First load and
 * reload share one path, so both treat a row alike.
 */
#include "config/CConfigOccpPetAddProp.h"

const char* const CConfigOccpPetAddProp::FILE_NAME = "data\\scp\\OccpPetAddProp.cse";

CConfigOccpPetAddProp::~CConfigOccpPetAddProp() = default;

BOOL CConfigOccpPetAddProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    CScriptValue file(table);
    // Other levels are passed over without a message.
    m_Levels.Read(file, nullptr);
    return TRUE;
}

BOOL CConfigOccpPetAddProp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                             const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigOccpPetAddProp::Load()
{
    return LoadFile(FILE_NAME);
}

// The level comes before the id, though the two are both ints and a swap would compile.
SOCCP_PET_ADD_PROP* CConfigOccpPetAddProp::GetOccpPetAddProp(int level, int id)
{
    return m_Levels.Find(level, id);
}
