/*
 * Passes mouse, keyboard and command events on to the controller while one is held. The mouse and
 * key methods differ just in the member pointer they give to Forward, which makes the null test
 * for them.
 */
#include "shell/CControllerHelper.h"
#include "outside/Steerly/IController.h"

int CControllerHelper::Forward(int (IController::*event)(WPARAM, LPARAM), WPARAM wParam, LPARAM lParam)
{
    // The call goes through a pointer to member, so one body serves events that share the
    // signature.
    return m_pInterface ? (m_pInterface->*event)(wParam, lParam) : -1;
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

// Three arguments do not fit Forward's signature, so the null test is made here again.
int CControllerHelper::OnCommand(int command, intptr_t data, intptr_t out)
{
    return m_pInterface ? m_pInterface->OnCommand(command, data, out) : -1;
}
