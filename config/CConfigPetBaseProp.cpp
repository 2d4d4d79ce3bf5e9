/*
 * Keeps one fixed array of variation records for each pet kind, in a map by kind. Rows of one kind
 * may stand anywhere in the file, since each is merged into the array already held for that kind.
 * A lookup needs the kind and the variation and returns a pointer into the map, good until the
 * next parse.
 */
#include "config/CConfigPetBaseProp.h"

#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

const char* const CConfigPetBaseProp::FILE_NAME = "data\\scp\\PetBaseProp.cse";

CConfigPetBaseProp::~CConfigPetBaseProp() = default;

BOOL CConfigPetBaseProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Kinds.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    // Data starts at row 2; the two rows before it are not read.
    for (int row = 2; row < rows; ++row)
    {
        const int kind = CellInt(file, row, 0);
        const int variation = CellInt(file, row, 1);
        if (variation < 0 || variation >= VARIATIONS)
        {
            TraceFormat(ConfigTrace(), "CConfigPetBaseProp脚本配置超出变异等级最大限制。");
            continue;
        }
        // A working copy: it starts from the kind's stored variations, or from zeros for a new
        // kind, so this row changes only its own entry.
        std::array<SPET_BASE_PROP, VARIATIONS> records;
        auto found = m_Kinds.find(kind);
        if (found != m_Kinds.end())
            records = found->second;
        else
            std::memset(records.data(), 0, sizeof records);
        SPET_BASE_PROP& record = records[variation];
        // A second row for the same kind and variation replaces the first completely.
        std::memset(&record, 0, sizeof record);
        record.nVariation = variation;
        record.nPetKind = kind;
        CellText(file, row, 2, record.szName, sizeof record.szName);
        record.nColumn3 = CellInt(file, row, 3);
        // Columns 7-14 go here and columns 4-6 to the second array below.
        for (int i = 0; i < 8; ++i)
            record.lValue[i] = CellInt(file, row, 7 + i);
        for (int i = 0; i < 3; ++i)
            record.lValue2[i] = CellInt(file, row, 4 + i);
        // Needed because records is a copy; without it the row would be lost.
        m_Kinds[kind] = records;
    }
    return TRUE;
}

BOOL CConfigPetBaseProp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                          const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigPetBaseProp::Load()
{
    return LoadFile(FILE_NAME);
}

SPET_BASE_PROP* CConfigPetBaseProp::GetPetBaseProp(int petKind, int variation)
{
    // Checked before indexing, as operator[] of std::array does not promise a bounds check.
    if (variation < 0 || variation >= VARIATIONS)
        return nullptr;
    auto found = m_Kinds.find(petKind);
    // Null means an unknown kind only. If a kind has a row for variation 2 alone, asking for
    // variation 0 gives an all-zero record.
    return found != m_Kinds.end() ? &found->second[variation] : nullptr;
}
