// Holder of the effect factory; the library stays loaded until the holder is destroyed.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IEffectFactory;

class CEffectFactoryHelper
{
  public:
    CEffectFactoryHelper() = default;
    ~CEffectFactoryHelper();
    CEffectFactoryHelper(const CEffectFactoryHelper&) = delete;
    CEffectFactoryHelper& operator=(const CEffectFactoryHelper&) = delete;

    BOOL Create(IGlobal* hub, int reserved);
    void Release();
    IEffectFactory* GetInterface() const { return m_pEffectFactory; }

    IEffectFactory* m_pEffectFactory = nullptr;
    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
};
