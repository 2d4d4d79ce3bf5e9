// The gems of the gem system, from EquipDiamond.cse (no header row). A gem id
// that stands twice rejects the file.
#pragma once

#include "config/CScriptSink.h"

#include <unordered_map>

struct SEQUIP_DIAMOND
{
    int nGemID;     // column 0
    int nValue;     // column 4
    int lValue[12]; // columns 5-16
    BYTE byLevel;   // column 2, low byte
    BYTE byKind;    // column 3, low byte
};

class CConfigEquipDiamond : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigEquipDiamond();
    virtual const char* GetFileName();

    // The loader's result, traced by nobody here: the manager traces a failure.
    BOOL Load();
    // Null for an unknown gem.
    SEQUIP_DIAMOND* GetEquipDiamond(int gemID);
    // A gem whose column-4 value is value (any one of several), or null.
    SEQUIP_DIAMOND* FindEquipDiamond(int value);
    // The gem of the same kind one level up, or null.
    SEQUIP_DIAMOND* GetNextLevel(int gemID);
    // The highest level of the gem's kind; -1 for an unknown gem.
    int GetMaxLevel(int gemID);

  private:
    std::unordered_map<int, SEQUIP_DIAMOND> m_Gems;
};
