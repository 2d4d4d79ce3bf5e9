// Holder of the resource manager (member of IGlobal).
#pragma once

#include "platform/include/windows.h"

struct IResMgr;

class CIResMgrHelper
{
public:
    CIResMgrHelper() = default;
    CIResMgrHelper(const CIResMgrHelper&) = delete;
    CIResMgrHelper& operator=(const CIResMgrHelper&) = delete;

    IResMgr* m_pResMgr = nullptr; // first word: read by Entrava
    HMODULE m_hModule = nullptr;
};
