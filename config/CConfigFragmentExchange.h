// Fragment exchanges by sale id, from FragmentExchange.cse (two header rows).
// Nothing in the file fails it: repeated sale ids and bad rows are traced.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SFRAGMENT_EXCHANGE
{
    int nValues[8]; // columns 2-9; [0] is the sale id
};
static_assert(sizeof(SFRAGMENT_EXCHANGE) == 32, "fragment exchange layout");

class CConfigFragmentExchange : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigFragmentExchange();

    // The loader's result, without a trace.
    BOOL Load();
    SFRAGMENT_EXCHANGE* GetFragmentExchange(int saleID);

    static const char* const FILE_NAME;

  private:
    std::map<int, SFRAGMENT_EXCHANGE> m_Exchanges;
};
