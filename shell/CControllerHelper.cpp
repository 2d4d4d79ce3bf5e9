#include "shell/CControllerHelper.h"
#include "outside/Steerly/IController.h"
#include "common/LibraryBinding.h"

CControllerHelper::~CControllerHelper()
{
    Release();
}

BOOL CControllerHelper::Create(IGlobal* hub)
{
    int early = ApplyCreateRule(kControllerHolder, m_pController != nullptr, m_hModule != nullptr,
                                [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kControllerHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_dllCreateController>(factory)(hub, &m_pController);
                       }) &&
           m_pController != nullptr;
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

int CControllerHelper::Forward(int (IController::*event)(WPARAM, LPARAM), WPARAM wParam, LPARAM lParam)
{
    return m_pController ? (m_pController->*event)(wParam, lParam) : -1;
}

int CControllerHelper::OnLButtonUp(WPARAM wParam, LPARAM lParam)
{
    return Forward(&IController::OnLButtonUp, wParam, lParam);
}

int CControllerHelper::OnLButtonDown(WPARAM wParam, LPARAM lParam)
{
    return Forward(&IController::OnLButtonDown, wParam, lParam);
}

int CControllerHelper::OnRButtonDown(WPARAM wParam, LPARAM lParam)
{
    return Forward(&IController::OnRButtonDown, wParam, lParam);
}

int CControllerHelper::OnRButtonUp(WPARAM wParam, LPARAM lParam)
{
    return Forward(&IController::OnRButtonUp, wParam, lParam);
}

int CControllerHelper::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    return Forward(&IController::OnMouseMove, wParam, lParam);
}

int CControllerHelper::OnKeyDown(WPARAM wParam, LPARAM lParam)
{
    return Forward(&IController::OnKeyDown, wParam, lParam);
}

int CControllerHelper::OnKeyUp(WPARAM wParam, LPARAM lParam)
{
    return Forward(&IController::OnKeyUp, wParam, lParam);
}

int CControllerHelper::OnCommand(int command, intptr_t data, intptr_t out)
{
    return m_pController ? m_pController->OnCommand(command, data, out) : -1;
}
