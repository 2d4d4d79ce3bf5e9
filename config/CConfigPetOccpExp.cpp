/*
 * Loads pairs of ints from a table into a map and looks them up by key.
 */
#include "config/CConfigPetOccpExp.h"

const char* const CConfigPetOccpExp::FILE_NAME = "data\\scp\\PetOccpExp.cse";

CConfigPetOccpExp::~CConfigPetOccpExp() = default;

BOOL CConfigPetOccpExp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Exp.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    // Assignment through operator[] means that a later row with the same key replaces the earlier
    // value.
    for (int row = 0; row < rows; ++row)
        m_Exp[CellInt(file, row, 1)] = CellInt(file, row, 2);
    return TRUE;
}

BOOL CConfigPetOccpExp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigPetOccpExp::Load()
{
    return LoadFile(FILE_NAME);
}

int CConfigPetOccpExp::GetPetOccpExp(int key) const
{
    // Using find keeps the lookup const and adds no entry for an unknown key.
    auto found = m_Exp.find(key);
    return found != m_Exp.end() ? found->second : 0;
}
