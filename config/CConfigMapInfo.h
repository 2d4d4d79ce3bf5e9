// The maps of mapinfor.res in file order. Records are not checked: two maps
// with one id are both kept and the earlier one answers.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/SMAP_INFO.h"

#include <vector>

class CConfigMapInfo : public CScriptSink
{
  public:
    BOOL Load();

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // The map table takes no reload.
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    SMAP_INFO* GetMapInfo(int mapId);
    int GetMapInfoCount() const;
    // Copies records into out, which holds *count of them, and sets *count to
    // the number copied. 1 only when every record fitted with room to spare:
    // a full array gives 0 even when nothing was left over.
    BOOL GetMapInfoList(SMAP_INFO* out, unsigned* count) const;

  private:
    std::vector<SMAP_INFO> m_Maps;
};
