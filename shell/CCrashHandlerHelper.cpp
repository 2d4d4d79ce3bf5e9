#include "shell/CCrashHandlerHelper.h"
#include "outside/Faultbox/ICrashHandler.h"

// A missing library, export or handler only leaves IsLoaded false.
CCrashHandlerHelper::CCrashHandlerHelper()
{
    if (!m_hModule)
        m_hModule = LoadLibraryA("Faultbox.dll");
    if (!m_hModule)
        return;
    auto create = reinterpret_cast<PFN_CreateFaultbox>(GetProcAddress(m_hModule, "CreateFaultbox"));
    if (create)
        m_pCrashHandler = create();
}

// The handler belongs to the library: only the module is freed.
CCrashHandlerHelper::~CCrashHandlerHelper()
{
    m_pCrashHandler = nullptr;
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}
