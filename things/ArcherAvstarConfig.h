// Which costumes an archer may wear: the goods ids listed in
// Data\Scp\ArcherAvstarConfig.cse, column 0 of every row. The one table this
// library loads itself, while the factory is built.
#pragma once

#include "outside/Novaleaf/IScriptSink.h"
#include "platform/include/windows.h"

#include <set>

class ArcherAvstarConfig final : public IScriptSink
{
  public:
    static const char* const FILE_NAME;

    // FALSE without a script loader (silently) or when the file does not load
    // (traced with its path).
    BOOL Load();
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    bool CanArcherWear(int goodsId) const { return m_Ids.count(goodsId) != 0; }

  private:
    std::set<int> m_Ids;
};

// Lives as long as the library is loaded.
extern ArcherAvstarConfig g_ArcherAvstarConfig;
