// Base of the guardian tables: a script sink whose two callbacks both run the
// table's own reader, and a counted random draw that reseeds the generator
// every 10001st draw.
#pragma once

#include "outside/Novaleaf/IScriptSink.h"
#include "platform/include/windows.h"

class ConfigureBase : public IScriptSink
{
  public:
    ConfigureBase() = default;
    ConfigureBase(const ConfigureBase&) = delete;
    ConfigureBase& operator=(const ConfigureBase&) = delete;

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~ConfigureBase();
    // Reads one loaded file; the base takes any file and keeps nothing.
    virtual BOOL ParseScript(IScriptTable* table, IScriptDocument* document, const char* fileName);

    // Hands the file to the script loader; FALSE, traced, for a null name, no
    // loader or a refused file.
    BOOL Create(const char* szScriptFileName);
    // lo + (a 15-bit draw) * (hi - lo) / 32768, so it lies in lo..hi - 1 for
    // hi above lo. Note the order: the upper bound comes first.
    int RandomRange(int hi, int lo);

  protected:
    unsigned m_nRandCount = 0; // draws since the last reseed
};
