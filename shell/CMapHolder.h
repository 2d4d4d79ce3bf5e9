// Owner of the current map view and of the input and network controller.
#pragma once

#include "platform/include/windows.h"
#include "shell/CControllerHelper.h"

class CMapHolder
{
public:
    CMapHolder() = default;
    ~CMapHolder();
    CMapHolder(const CMapHolder&) = delete;
    CMapHolder& operator=(const CMapHolder&) = delete;

    BOOL Init() { return TRUE; }
    void Shutdown();
    void Release();

    CControllerHelper m_ControllerHelper;
    DWORD m_dwMapId = 0;
};
