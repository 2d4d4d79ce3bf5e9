/*
 * Maps a key to six pairs and finds a value by key and pair key. Load and OnScriptLoaded both
 * empty the map before it is filled again, and GetHorseAvatar searches the pairs in column order.
 */
#include "config/CConfigHorseAvatar.h"

const char* const CConfigHorseAvatar::FILE_NAME = "data\\scp\\horseavatar.cse";

CConfigHorseAvatar::~CConfigHorseAvatar() = default;

BOOL CConfigHorseAvatar::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Avatars.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        SHORSE_AVATAR record;
        record.nKey = CellInt(file, row, 1);
        // Pair 0 is columns 2 and 3, pair 5 columns 12 and 13.
        for (int i = 0; i < PAIR_COUNT; ++i)
        {
            record.Pair[i].nPairKey = CellInt(file, row, 2 + 2 * i);
            record.Pair[i].nValue = CellInt(file, row, 3 + 2 * i);
        }
        // A repeated key keeps its last row; the pairs of the two rows are not merged.
        m_Avatars[record.nKey] = record;
    }
    return TRUE;
}

BOOL CConfigHorseAvatar::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                          const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigHorseAvatar::Load()
{
    m_Avatars.clear();
    return LoadFile(FILE_NAME);
}

int CConfigHorseAvatar::GetHorseAvatar(int key, int pairKey)
{
    auto found = m_Avatars.find(key);
    if (found == m_Avatars.end())
        return 0;
    // A matching pair whose value is 0 looks the same to the caller as no match.
    for (const SHORSE_AVATAR_PAIR& pair : found->second.Pair)
        if (pair.nPairKey == pairKey)
            return pair.nValue;
    return 0;
}
