/*
 * Loads a table of titles into a map keyed by id, rebuilt in full on each load or reload that
 * brings a table.
 */
#include "config/CConfigPetTitle.h"

#include <cstring>

const char* const CConfigPetTitle::FILE_NAME = "data\\scp\\PetTitle.cse";

CConfigPetTitle::~CConfigPetTitle() = default;

BOOL CConfigPetTitle::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Titles.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    // Starts at 1 to skip the header row; a table with only that row leaves the map empty.
    for (int row = 1; row < rows; ++row)
    {
        SPET_TITLE record;
        std::memset(&record, 0, sizeof record);
        record.nTitleID = CellInt(file, row, 0);
        // The limit passed is TITLE_COPY_LIMIT, 10, not the size of szTitle.
        CellText(file, row, 1, record.szTitle, TITLE_COPY_LIMIT);
        m_Titles[record.nTitleID] = record;
    }
    return TRUE;
}

BOOL CConfigPetTitle::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigPetTitle::Load()
{
    return LoadFile(FILE_NAME);
}

// The pointer leads into the map and does not outlive the next rebuild.
SPET_TITLE* CConfigPetTitle::GetPetTitle(int id)
{
    auto found = m_Titles.find(id);
    return found != m_Titles.end() ? &found->second : nullptr;
}
