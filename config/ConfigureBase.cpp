/*
 * Loads a script file for a configuration object and draws random numbers for it. Create asks the
 * script loader for the file with this object as the sink, and both loader callbacks lead to
 * ParseScript, which here accepts any file.
 */
#include "config/ConfigureBase.h"

#include "config/RandomSource.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

namespace {
const unsigned DRAWS_PER_SEED = 10000;
}

ConfigureBase::~ConfigureBase() = default;

BOOL ConfigureBase::OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return ParseScript(table, document, fileName);
}

BOOL ConfigureBase::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return ParseScript(table, document, fileName);
}

BOOL ConfigureBase::ParseScript(IScriptTable*, IScriptDocument*, const char*)
{
    return TRUE;
}

BOOL ConfigureBase::Create(const char* szScriptFileName)
{
    if (!szScriptFileName)
    {
        TraceFormat(ConfigTrace(), "ConfigureBase::Create(NULL==szScriptFileName)");
        return FALSE;
    }
    IScriptLoader* pScript = ConfigScriptLoader();
    if (!pScript)
    {
        TraceFormat(ConfigTrace(), "ConfigureBase::Create(NULL==pScript)");
        return FALSE;
    }
    if (!pScript->LoadScript(szScriptFileName, this))
    {
        TraceFormat(ConfigTrace(), "ConfigureBase::Create(%s)", szScriptFileName);
        return FALSE;
    }
    return TRUE;
}

int ConfigureBase::RandomRange(int hi, int lo)
{
    const SRANDOM_SOURCE& source = GetRandomSource();
    // After a reseed, 10000 draws pass before the next one, the 10001st, seeds again from the tick
    // count.
    if (++m_nRandCount > DRAWS_PER_SEED)
    {
        source.pfnSeed(static_cast<unsigned>(source.pfnTickCount()));
        m_nRandCount = 0;
    }
    // The width as a float, as the draw has always been scaled; wide enough
    // that no pair of bounds overflows.
    const float width = static_cast<float>(static_cast<long long>(hi) - lo);
    // With hi 10 and lo 4 the width is 6: a draw of 16384 gives offset 3 and result 7. A draw of
    // 32767 gives 5.99, cut to 5, so the result is 9 and not hi.
    const long long offset = static_cast<long long>(source.pfnNext() * width / 32768.0);
    return static_cast<int>(lo + offset);
}
