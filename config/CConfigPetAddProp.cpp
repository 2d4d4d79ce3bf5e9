#include "config/CConfigPetAddProp.h"

#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

const char* const CConfigPetAddProp::FILE_NAME = "data\\scp\\PetAddProp.cse";

CConfigPetAddProp::~CConfigPetAddProp() = default;

BOOL CConfigPetAddProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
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
        if (level < 1 || level > LEVELS)
        {
            TraceFormat(ConfigTrace(), "CConfigPetAddProp脚本配置超出等级限制。");
            continue;
        }
        std::unique_ptr<SLEVELS>& levels = m_Ids[id];
        if (!levels)
        {
            levels = std::make_unique<SLEVELS>();
            std::memset(levels.get(), 0, sizeof *levels);
        }
        SPET_ADD_PROP& entry = levels->Entry[level - 1];
        entry.nLevel = level;
        entry.nID = id;
        for (int i = 0; i < 8; ++i)
            entry.lValue[i] = CellInt(file, row, 2 + i);
    }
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
    if (level < 1 || level > LEVELS)
        return nullptr;
    auto found = m_Ids.find(id);
    return found != m_Ids.end() ? &found->second->Entry[level - 1] : nullptr;
}
