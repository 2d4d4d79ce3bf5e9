// How many goods a war-soul revert gives back, from MSRevertGoodsNum.cse (no
// header row): three lists of key -> number. List 0 is keyed by the number of
// war souls, list 1 by effect group, list 2 by effect index (a percent bonus).
#pragma once

#include "config/CScriptSink.h"

#include <map>

class CConfigMSRevertGoodsNum : public CScriptSink
{
  public:
    enum
    {
        LISTS = 3
    };

    ~CConfigMSRevertGoodsNum() = default;

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // values holds count effect-level values, read as given (the caller vouches
    // for the length). The effect indexes come from the published manager:
    // -1 before it is published, for a null array, or when list 0 has no
    // entry for count; 0 for count 0.
    int CalcRevertGoodsNum(const WORD* values, int count) const;

    static const char* const FILE_NAME;

  private:
    std::map<int, int> m_Lists[LISTS];
};
