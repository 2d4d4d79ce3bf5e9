// Holder of Entrava's thing factory.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IThingFactory;

class CThingFactoryHelper
{
  public:
    CThingFactoryHelper() = default;
    ~CThingFactoryHelper();
    CThingFactoryHelper(const CThingFactoryHelper&) = delete;
    CThingFactoryHelper& operator=(const CThingFactoryHelper&) = delete;

    BOOL Create(IGlobal* hub);
    // The factory's release removes the library's listeners before the module is freed.
    void Release();
    IThingFactory* GetInterface() const { return m_pThingFactory; }

    HMODULE m_hModule = nullptr;
    IThingFactory* m_pThingFactory = nullptr;
};
