#include "config/CConfigOccpPetAddProp.h"

#include <cstring>

const char* const CConfigOccpPetAddProp::FILE_NAME = "data\\scp\\OccpPetAddProp.cse";

CConfigOccpPetAddProp::~CConfigOccpPetAddProp() = default;

BOOL CConfigOccpPetAddProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Ids.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int level = CellInt(file, row, 0);
        const int id = CellInt(file, row, 1);
        // Other levels are skipped without a message.
        if (level < 1 || level > LEVELS)
            continue;
        std::unique_ptr<SLEVELS>& levels = m_Ids[id];
        if (!levels)
        {
            levels = std::make_unique<SLEVELS>();
            std::memset(levels.get(), 0, sizeof *levels);
        }
        SOCCP_PET_ADD_PROP& entry = levels->Entry[level - 1];
        entry.nLevel = level;
        entry.nID = id;
        for (int i = 0; i < 7; ++i)
            entry.lValue[i] = CellInt(file, row, 2 + i);
    }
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

SOCCP_PET_ADD_PROP* CConfigOccpPetAddProp::GetOccpPetAddProp(int level, int id)
{
    if (level < 1 || level > LEVELS)
        return nullptr;
    auto found = m_Ids.find(id);
    return found != m_Ids.end() ? &found->second->Entry[level - 1] : nullptr;
}
