// Refining recipes of secret.res: one node per recipe under the record list
// (the document's node 1), read by key.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SSECRET_STUFF
{
    int nGoodsID;       // stuffgoodsid<n>, 0
    int nNum;           // stuffnum<n>, 1
    char szSource[128]; // stuffsource<n>
};

struct SSECRET_RECIPE
{
    int nRecipeID;                 // secretid, 0
    char szCondition[256];         // condition
    int nMagicBottleGoodsID;       // magicbottlegoodsid, 0
    char szMagicBottleSource[128]; // magicbottlesource
    // stufftotal, 0, kept as the file gives it: it may exceed the 20
    // materials that exist, so a reader must stop at 20 itself.
    int nStuffTotal;
    SSECRET_STUFF Stuff[20];   // materials 1-20
    int nEpurateTime;          // epuratetime, 1
    char szEpurateResult[128]; // epurateresult
    // epurateluafunction: the name of a script function the recipe's users
    // run. Data only here; the name is not checked.
    char szEpurateLuaFunction[256];
    int nCountOnlinePrecision; // countonlineprecision, 5; never below 5
};

class CConfigSecret : public CScriptSink
{
  public:
    enum
    {
        MAX_STUFF = 20,
        MIN_PRECISION = 5,
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // Null for an unknown recipe.
    SSECRET_RECIPE* GetRecipe(int recipeID);

    static const char* const FILE_NAME;

  private:
    std::map<int, SSECRET_RECIPE> m_Recipes;
};
