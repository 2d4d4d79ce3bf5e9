// Holder of the input and network controller (member of the map holder),
// with the forwarders through which the game application feeds it.
#pragma once

#include "outside/Steerly/IController.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CControllerHelper : public CLibraryHolder<IController, kControllerHolder, HolderLayout::InterfaceModule>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_dllCreateController>(factory)(hub, &m_pInterface);
        });
    }

    // -1 without a controller; 0 means the controller took the event.
    int OnLButtonUp(WPARAM wParam, LPARAM lParam);
    int OnLButtonDown(WPARAM wParam, LPARAM lParam);
    int OnRButtonDown(WPARAM wParam, LPARAM lParam);
    int OnRButtonUp(WPARAM wParam, LPARAM lParam);
    int OnMouseMove(WPARAM wParam, LPARAM lParam);
    int OnKeyDown(WPARAM wParam, LPARAM lParam);
    int OnKeyUp(WPARAM wParam, LPARAM lParam);
    int OnCommand(int command, intptr_t data, intptr_t out);

  private:
    int Forward(int (IController::*event)(WPARAM, LPARAM), WPARAM wParam, LPARAM lParam);
};
