/*
 * Reads refining recipes from a keyed document into a map by recipe id. OnScriptLoaded walks the
 * children of the document's node 1 and fills one record per child, with ReadStuff taking the
 * numbered material keys. GetRecipe then hands out pointers into the map, which stay valid only
 * until the next load clears it or a record is erased.
 */
#include "config/CConfigSecret.h"

#include "outside/Novaleaf/IScriptDocument.h"

#include <cstdio>
#include <cstring>

const char* const CConfigSecret::FILE_NAME = "Data\\Scp\\secret.res";

namespace {
// Builds the three keys of material n, counted from 1: for n = 3 they are stuffgoodsid3, stuffnum3
// and stuffsource3. A material without a count gets 1.
void ReadStuff(IScriptNode* node, int n, SSECRET_STUFF& stuff)
{
    char key[32];
    std::snprintf(key, sizeof key, "stuffgoodsid%d", n);
    node->GetInt(key, &stuff.nGoodsID, 0);
    std::snprintf(key, sizeof key, "stuffnum%d", n);
    node->GetInt(key, &stuff.nNum, 1);
    std::snprintf(key, sizeof key, "stuffsource%d", n);
    CScriptSink::CopyText(stuff.szSource, sizeof stuff.szSource, node->GetString(key));
}
} // namespace

BOOL CConfigSecret::OnScriptLoaded(IScriptTable*, IScriptDocument* document, const char*)
{
    if (!document)
        return FALSE;
    IScriptNode* list = document->GetNode(1);
    if (!list)
        return FALSE;
    m_Recipes.clear();
    const int count = list->GetChildCount();
    for (int i = 0; i < count; ++i)
    {
        IScriptNode* node = list->GetChild(i);
        if (!node)
            continue;
        SSECRET_RECIPE record;
        // Zeroes the whole record first, so material slots that the loop below does not reach stay
        // 0.
        std::memset(&record, 0, sizeof record);
        node->GetInt("secretid", &record.nRecipeID, 0);
        CopyText(record.szCondition, sizeof record.szCondition, node->GetString("condition"));
        node->GetInt("magicbottlegoodsid", &record.nMagicBottleGoodsID, 0);
        CopyText(record.szMagicBottleSource, sizeof record.szMagicBottleSource,
                 node->GetString("magicbottlesource"));
        node->GetInt("stufftotal", &record.nStuffTotal, 0);
        // Both limits are needed because nStuffTotal is not clamped: a total of 25 reads 20
        // materials, and a total of 0 or less reads none. Material n goes to slot n - 1.
        for (int n = 1; n <= record.nStuffTotal && n <= MAX_STUFF; ++n)
            ReadStuff(node, n, record.Stuff[n - 1]);
        node->GetInt("epuratetime", &record.nEpurateTime, 1);
        CopyText(record.szEpurateResult, sizeof record.szEpurateResult, node->GetString("epurateresult"));
        CopyText(record.szEpurateLuaFunction, sizeof record.szEpurateLuaFunction,
                 node->GetString("epurateluafunction"));
        node->GetInt("countonlineprecision", &record.nCountOnlinePrecision, MIN_PRECISION);
        // The default covers only a missing key; this covers a low value in the file, so 3 becomes
        // 5 while 8 stays.
        if (record.nCountOnlinePrecision < MIN_PRECISION)
            record.nCountOnlinePrecision = MIN_PRECISION;
        // A later recipe with the same id replaces the earlier one.
        m_Recipes[record.nRecipeID] = record;
    }
    return TRUE;
}

BOOL CConfigSecret::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigSecret::Load()
{
    // Dropping the recipes first means that a failed Load leaves an empty map, not the former
    // recipes.
    m_Recipes.clear();
    return LoadFile(FILE_NAME);
}

SSECRET_RECIPE* CConfigSecret::GetRecipe(int recipeID)
{
    auto found = m_Recipes.find(recipeID);
    return found != m_Recipes.end() ? &found->second : nullptr;
}
