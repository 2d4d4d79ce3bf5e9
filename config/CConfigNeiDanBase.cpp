/*
 * Loads the records into two maps, one from id to grade to record and one from a key to an id, and
 * answers lookups by either route. OnScriptLoaded rebuilds both maps together, since a key is
 * resolved to an id first and then to that id's grades. Both lookups return a pointer into
 * m_Records, valid until the next rebuild, and can also fill a copy owned by the caller.
 */
#include "config/CConfigNeiDanBase.h"

#include <cstring>

const char* const CConfigNeiDanBase::FILE_NAME = "Data\\scp\\WorkSkillScp\\NeiDanBase.cse";

namespace {
// Only a text cell gives a text: any other kind leaves the field zeroed.
void TextIfText(const CScriptValue& file, int row, int column, char* out, size_t size)
{
    CScriptValue cell = file.GetChild(row).GetChild(column);
    const SCRIPT_VALUE* raw = cell.GetCell();
    if (raw && raw->nKind == SCRIPT_TEXT)
        CScriptSink::CopyText(out, size, cell.ToString());
}

// Returns the stored record, not out, so a caller that needs the data beyond a reload should use
// its copy.
SNEIDAN_BASE* CopyOut(SNEIDAN_BASE* record, SNEIDAN_BASE* out)
{
    if (out)
        std::memcpy(out, record, sizeof *out);
    return record;
}
} // namespace

CConfigNeiDanBase::~CConfigNeiDanBase() = default;

BOOL CConfigNeiDanBase::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    // Checked before the clears, so an empty table leaves the earlier records in place.
    if (rows <= 0)
        return FALSE;
    m_Records.clear();
    m_KeyToID.clear();
    for (int row = 0; row < rows; ++row)
    {
        SNEIDAN_BASE record;
        std::memset(&record, 0, sizeof record);
        record.nID = CellInt(file, row, 0);
        TextIfText(file, row, 1, record.szName, sizeof record.szName);
        // Columns 2 to 17 go here, 18 is the text, and 19 to 35 fill nValues2.
        for (int i = 0; i < 16; ++i)
            record.nValues1[i] = CellInt(file, row, 2 + i);
        TextIfText(file, row, 18, record.szText, sizeof record.szText);
        for (int i = 0; i < 17; ++i)
            record.nValues2[i] = CellInt(file, row, 19 + i);
        const int id = record.nID;
        const int grade = record.nValues1[0];
        const int key = record.nValues2[2];
        // The grade comes from column 2 and the key from column 21. A later row with the same id
        // and grade replaces the record, and a repeated key points to the id of its last row.
        m_Records[id][grade] = record;
        m_KeyToID[key] = id;
    }
    return TRUE;
}

BOOL CConfigNeiDanBase::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    // A reload replaces the whole content, so record pointers obtained earlier must not be used
    // afterwards.
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigNeiDanBase::Load()
{
    return LoadFile(FILE_NAME);
}

SNEIDAN_BASE* CConfigNeiDanBase::GetNeiDanBase(int id, int grade, SNEIDAN_BASE* out, int)
{
    auto records = m_Records.find(id);
    if (records == m_Records.end())
        return nullptr;
    auto record = records->second.find(grade);
    if (record == records->second.end())
        return nullptr;
    return CopyOut(&record->second, out);
}

SNEIDAN_BASE* CConfigNeiDanBase::FindNeiDanBase(int key, unsigned minimum, SNEIDAN_BASE* out)
{
    auto idOfKey = m_KeyToID.find(key);
    if (idOfKey == m_KeyToID.end() || idOfKey->second == 0)
        return nullptr;
    auto records = m_Records.find(idOfKey->second);
    if (records == m_Records.end())
        return nullptr;
    SNEIDAN_BASE* chosen = nullptr;
    int chosenGrade = 0;
    for (auto& entry : records->second)
    {
        SNEIDAN_BASE& record = entry.second;
        // The cast makes a negative stored value very large: -1 becomes 4294967295 and passes any
        // minimum.
        if (static_cast<unsigned>(record.nValues1[1]) < minimum)
            continue;
        // With minimum 30 and grades 2, 3 and 5 holding 10, 40 and 60, grade 2 is skipped, 3 is
        // chosen, and 5 does not replace it.
        if (chosenGrade == 0 || entry.first < chosenGrade)
        {
            chosen = &record;
            chosenGrade = entry.first;
        }
    }
    return chosen ? CopyOut(chosen, out) : nullptr;
}
