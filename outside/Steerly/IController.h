// The input and network controller. Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

struct IDataReceiver;

struct IController
{
    // Told before and after every turn of the message loop.
    virtual void SetBusy(BOOL busy) = 0;
    // Input: 0 means the controller took the event.
    virtual int OnLButtonUp(WPARAM wParam, LPARAM lParam) = 0;
    virtual int OnLButtonDown(WPARAM wParam, LPARAM lParam) = 0;
    virtual int OnRButtonDown(WPARAM wParam, LPARAM lParam) = 0;
    virtual int OnRButtonUp(WPARAM wParam, LPARAM lParam) = 0;
    virtual int OnMouseMove(WPARAM wParam, LPARAM lParam) = 0;
    virtual int OnKeyDown(WPARAM wParam, LPARAM lParam) = 0;
    virtual int OnKeyUp(WPARAM wParam, LPARAM lParam) = 0;
    // A numbered command: 0 means the controller took it.
    virtual int OnCommand(int command, intptr_t data, intptr_t out) = 0;
    virtual void Reserved9() {}
    virtual void Release() = 0;
    virtual void Reserved11() {}
    virtual BOOL RegisterDataReceiver(IDataReceiver* receiver, int kind, int subId) = 0;
};

class IGlobal;
// Writes the new controller into *holder (the first word of the caller's holder).
typedef BOOL (*PFN_dllCreateController)(IGlobal* hub, IController** holder);
