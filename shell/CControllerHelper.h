// Holder of the input and network controller (member of the map holder),
// with the forwarders through which the game application feeds it.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IController;

class CControllerHelper
{
  public:
    CControllerHelper() = default;
    ~CControllerHelper();
    CControllerHelper(const CControllerHelper&) = delete;
    CControllerHelper& operator=(const CControllerHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    IController* GetInterface() const { return m_pController; }

    // -1 without a controller; 0 means the controller took the event.
    int OnLButtonUp(WPARAM wParam, LPARAM lParam);
    int OnLButtonDown(WPARAM wParam, LPARAM lParam);
    int OnRButtonDown(WPARAM wParam, LPARAM lParam);
    int OnRButtonUp(WPARAM wParam, LPARAM lParam);
    int OnMouseMove(WPARAM wParam, LPARAM lParam);
    int OnKeyDown(WPARAM wParam, LPARAM lParam);
    int OnKeyUp(WPARAM wParam, LPARAM lParam);
    int OnCommand(int command, intptr_t data, intptr_t out);

    IController* m_pController = nullptr; // first word: the library writes it
    HMODULE m_hModule = nullptr;

private:
    int Forward(int (IController::*event)(WPARAM, LPARAM), WPARAM wParam, LPARAM lParam);
};
