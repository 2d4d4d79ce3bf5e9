// Inner-elixir base records by id and grade, with a second index from a lookup
// key to an id, from WorkSkillScp\NeiDanBase.cse (no header row).
#pragma once

#include "config/CScriptSink.h"
#include "include/config/SNEIDAN_BASE.h"

#include <map>

class CConfigNeiDanBase : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigNeiDanBase();

    BOOL Load();
    // Copies the record into out (when out is not null) and returns the
    // stored one; null, out untouched, for an absent id or grade.
    SNEIDAN_BASE* GetNeiDanBase(int id, int grade, SNEIDAN_BASE* out, int unused);
    // Of the records of the key's id whose second value, unsigned, is at least
    // minimum, the one with the smallest grade; grade 0 counts as nothing
    // chosen yet, so any other qualifying grade replaces it. Copied into out
    // like GetNeiDanBase; null for an absent key, an id 0 or no match.
    SNEIDAN_BASE* FindNeiDanBase(int key, unsigned minimum, SNEIDAN_BASE* out);

    static const char* const FILE_NAME;

  private:
    std::map<int, std::map<int, SNEIDAN_BASE>> m_Records; // id -> grade -> record
    std::map<int, int> m_KeyToID;
};
