/*
 * Loads Logvane.dll, has it create a trace object and gives both back at the end. A helper can
 * instead borrow a trace made elsewhere through Attach, and Release then only forgets the pointer.
 */
#include "shell/ITraceHelper.h"
#include "outside/Logvane/ITrace.h"

ITraceHelper::~ITraceHelper()
{
    Release();
}

BOOL ITraceHelper::Create(HINSTANCE, int level, HWND window, int, const char* fileName, int)
{
    Release();
    try
    {
        if (!m_hModule)
            m_hModule = LoadLibraryA("Logvane.dll");
        if (!m_hModule)
            throw "Can not load Logvane.dll";
        auto create = reinterpret_cast<PFN_CreateTraceObject>(GetProcAddress(m_hModule, "CreateTraceObject"));
        if (!create)
            throw "Can not GetProcAddress('CreateTraceObject')!";
        if (!create(6, level, window, 0, fileName, m_hModule, 0, &m_pTrace))
            throw "CreateTraceObject() catch error!";
        return m_pTrace != nullptr;
    }
    catch (const char* text)
    {
        OutputDebugStringA(text);
        OutputDebugStringA("\r\n");
    }
    catch (...)
    {
        OutputDebugStringA("ITraceHelper::Create() : catch error!\r\n");
    }
    return FALSE;
}

void ITraceHelper::Release()
{
    if (m_bBorrowed)
    {
        m_pTrace = nullptr;
        return;
    }
    if (m_pTrace)
    {
        // The trace object goes before FreeLibrary, because its code lives in the module and could
        // no longer run once that is unloaded.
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
    // A trace already held is kept and the argument ignored.
    if (!m_pTrace)
        m_pTrace = trace;
    m_bBorrowed = TRUE;
    return m_pTrace != nullptr;
}
