// Hands every load to the target's reload operation, so a table's reload path
// runs through the real loader.
#pragma once

#include "outside/Novaleaf/IScriptLoader.h"

namespace test {
class ReloadSink final : public IScriptSink
{
  public:
    explicit ReloadSink(IScriptSink* target) : m_pTarget(target) {}
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override
    {
        return m_pTarget->OnScriptReloaded(table, document, fileName);
    }
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override
    {
        return m_pTarget->OnScriptReloaded(table, document, fileName);
    }

  private:
    IScriptSink* m_pTarget;
};
} // namespace test
