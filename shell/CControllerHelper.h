// Holder of the input and network controller (member of the map holder).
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

    IController* m_pController = nullptr; // first word: the library writes it
    HMODULE m_hModule = nullptr;
};
