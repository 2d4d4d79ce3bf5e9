// Holder of the canvas library's module (member of IGlobal).
#pragma once

#include "platform/include/windows.h"

class CCanvasHelper
{
public:
    CCanvasHelper() = default;
    ~CCanvasHelper()
    {
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    CCanvasHelper(const CCanvasHelper&) = delete;
    CCanvasHelper& operator=(const CCanvasHelper&) = delete;

    HMODULE m_hModule = nullptr;
};
