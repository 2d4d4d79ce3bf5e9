/*
 * Reads equipment suits from the children of a document's node 1 into a map by suit id, each with
 * a name, a piece limit and effect values per piece count. Reloading rebuilds the map, and
 * GetSuitEquip looks it up.
 */
#include "config/CConfigSuitEquip.h"

#include "outside/Novaleaf/IScriptDocument.h"

#include <cstdio>
#include <cstring>

const char* const CConfigSuitEquip::FILE_NAME = "Data\\Scp\\SuitEquip.res";

BOOL CConfigSuitEquip::OnScriptLoaded(IScriptTable*, IScriptDocument* document, const char*)
{
    if (!document)
        return FALSE;
    IScriptNode* list = document->GetNode(1);
    if (!list)
        return FALSE;
    m_Suits.clear();
    const int count = list->GetChildCount();
    for (int i = 0; i < count; ++i)
    {
        IScriptNode* node = list->GetChild(i);
        if (!node)
            continue;
        SSUIT_EQUIP record;
        std::memset(&record, 0, sizeof record);
        node->GetInt("suitequipid", &record.nSuitID, 0);
        CopyText(record.szName, sizeof record.szName, node->GetString("suitequipname"));
        node->GetInt("suitemaxpiece", &record.nMaxPiece, 0);
        // Keeps the loop below from running past MAX_PIECE, whatever the file says.
        if (record.nMaxPiece > MAX_PIECE)
            record.nMaxPiece = MAX_PIECE;
        // Starts at 2 and uses the piece number itself as the index: a limit of 3 reads
        // suiteeffectpiece2 and suiteeffectpiece3 into entries 2 and 3. A limit below 2 reads
        // nothing.
        for (int piece = 2; piece <= record.nMaxPiece; ++piece)
        {
            char key[32];
            std::snprintf(key, sizeof key, "suiteeffectpiece%d", piece);
            node->GetIntArray(key, record.lEffect[piece], EFFECT_VALUES);
        }
        m_Suits[record.nSuitID] = record;
    }
    return TRUE;
}

BOOL CConfigSuitEquip::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigSuitEquip::Load()
{
    // Clears before loading, so a failed Load leaves no former suits to be found.
    m_Suits.clear();
    return LoadFile(FILE_NAME);
}

SSUIT_EQUIP* CConfigSuitEquip::GetSuitEquip(int suitID)
{
    auto found = m_Suits.find(suitID);
    return found != m_Suits.end() ? &found->second : nullptr;
}
