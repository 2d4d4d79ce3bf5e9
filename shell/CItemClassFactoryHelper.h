// Holder of the item class factory (map-item views).
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IItemClassFactory;

class CItemClassFactoryHelper
{
  public:
    CItemClassFactoryHelper() = default;
    ~CItemClassFactoryHelper();
    CItemClassFactoryHelper(const CItemClassFactoryHelper&) = delete;
    CItemClassFactoryHelper& operator=(const CItemClassFactoryHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    IItemClassFactory* GetInterface() const { return m_pItemClassFactory; }

    HMODULE m_hModule = nullptr;
    IItemClassFactory* m_pItemClassFactory = nullptr;
};
