/*
 * Makes the timer axis from Tickrow.dll and releases it, and separately hands out the auxiliary
 * interface. No module handle is kept, so Release gives up the axis and leaves the library loaded.
 */
#include "include/shell/CTimerAxisHelper.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/ITimerAxisAux.h"
#include "common/LibraryBinding.h"

CTimerAxisHelper::~CTimerAxisHelper()
{
    Release();
}

BOOL CTimerAxisHelper::Create()
{
    // Its thrown texts are caught as any other failure: the box shows the system's text.
    try
    {
        HMODULE module = LoadLibraryA("Tickrow.dll");
        if (!module)
            throw "Can not load Tickrow.dll";
        auto create = reinterpret_cast<PFN_CreateAxis>(GetProcAddress(module, "CreateAxis"));
        if (!create)
            throw "Can not GetProAddress('CreateAxis')";
        m_pTimerAxis = create(1);
        // A factory that answers null gives FALSE without a box; only exceptions reach the catch
        // block.
        return m_pTimerAxis != nullptr;
    }
    catch (...)
    {
        OutputDebugStringA("Create timer axis catch error\r\n");
        ShowLastErrorBox("ERROR!! load Tickrow.dll failed");
    }
    return FALSE;
}

void CTimerAxisHelper::Release()
{
    if (m_pTimerAxis)
    {
        m_pTimerAxis->Release();
        m_pTimerAxis = nullptr;
    }
}

ITimerAxisAux* GetTimerAxisAux()
{
    // GetModuleHandleA neither loads the library nor adds a reference, so this gives null until
    // Tickrow.dll is in the process.
    HMODULE module = GetModuleHandleA("Tickrow.dll");
    if (!module)
        return nullptr;
    auto create = reinterpret_cast<PFN_CreateAxisAux>(GetProcAddress(module, "CreateAxisAux"));
    return create ? create(1) : nullptr;
}
