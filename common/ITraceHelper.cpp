/*
 * Holds the trace object, either created from Logvane.dll under the rules of kTraceHolder or
 * handed in through Attach and owned elsewhere.
 */
#include "include/shell/ITraceHelper.h"
#include "outside/Logvane/ITrace.h"
#include "common/LibraryBinding.h"

ITraceHelper::~ITraceHelper()
{
    Release();
}

BOOL ITraceHelper::Create(HINSTANCE, int level, HWND window, int, const char* fileName, int)
{
    int early =
        ApplyCreateRule(kTraceHolder, m_pTrace != nullptr, m_hModule != nullptr, [this] { Release(); });
    if (early >= 0)
        return early;
    // A factory that answers TRUE but leaves the pointer null still counts as a failure.
    return BindLibrary(kTraceHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           // m_hModule is read through this when the factory is called, after
                           // BindLibrary has stored the loaded handle in it.
                           return reinterpret_cast<PFN_CreateTraceObject>(factory)(
                               6, level, window, 0, fileName, m_hModule, 0, &m_pTrace);
                       }) &&
           m_pTrace != nullptr;
}

void ITraceHelper::Release()
{
    // A borrowed trace is only forgotten: releasing it would take away a reference that belongs to
    // its owner.
    if (m_bBorrowed)
    {
        m_pTrace = nullptr;
        return;
    }
    if (m_pTrace)
    {
        m_pTrace->Release();
        m_pTrace = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}

BOOL ITraceHelper::Attach(ITrace* trace)
{
    if (!m_pTrace)
        m_pTrace = trace;
    m_bBorrowed = TRUE;
    return m_pTrace != nullptr;
}
