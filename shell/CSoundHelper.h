// Holder of the sound system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct ISoundSystem;

class CSoundHelper
{
  public:
    CSoundHelper() = default;
    ~CSoundHelper();
    CSoundHelper(const CSoundHelper&) = delete;
    CSoundHelper& operator=(const CSoundHelper&) = delete;

    BOOL Create(int setting, IGlobal* hub);
    void Release();
    ISoundSystem* GetInterface() const { return m_pSoundSystem; }

    HMODULE m_hModule = nullptr;
    ISoundSystem* m_pSoundSystem = nullptr;
};
