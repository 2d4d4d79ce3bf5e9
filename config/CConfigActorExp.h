// Experience values of actorexp.cse: one value per key.
#pragma once

#include "config/CScriptSink.h"

#include <map>

class CConfigActorExp : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // 0 for an unknown key.
    int GetActorExp(int key) const;

    static const char* const FILE_NAME;

  private:
    std::map<int, int> m_Exp;
};
