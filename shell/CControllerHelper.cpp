#include "shell/CControllerHelper.h"
#include "outside/Steerly/IController.h"

CControllerHelper::~CControllerHelper()
{
    Release();
}

BOOL CControllerHelper::Create(IGlobal* hub)
{
    try
    {
        if (!m_hModule)
            m_hModule = LoadLibraryA("Steerly.dll");
        if (!m_hModule)
            throw "Can not load Steerly.dll";
        auto create = reinterpret_cast<PFN_dllCreateController>(GetProcAddress(m_hModule, "dllCreateController"));
        if (!create)
            throw "Can not GetProAddress('dllCreateController')";
        if (!create(hub, &m_pController))
            throw "dllCreateController() catch error";
        return m_pController != nullptr;
    }
    catch (const char* text)
    {
        OutputDebugStringA(text);
        OutputDebugStringA("\r\n");
    }
    catch (...)
    {
        OutputDebugStringA("dllCreateController() catch error\r\n");
    }
    return FALSE;
}

void CControllerHelper::Release()
{
    if (m_pController)
    {
        m_pController->Release();
        m_pController = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
