/*
 * Loads the sound library and has its factory fill in the sound system. Create asks the create
 * rule first and binds only if that gives no answer; the destructor relies on Release for both
 * interface and module.
 */
#include "shell/CSoundHelper.h"
#include "outside/Sonnary/ISoundSystem.h"
#include "common/LibraryBinding.h"

CSoundHelper::~CSoundHelper()
{
    Release();
}

BOOL CSoundHelper::Create(int setting, IGlobal* hub)
{
    int early =
        ApplyCreateRule(kSoundHolder, m_pSoundSystem != nullptr, m_hModule != nullptr, [this] { Release(); });
    if (early >= 0)
        return early;
    return BindLibrary(kSoundHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateSound>(factory)(hub, &m_pSoundSystem, setting);
                       }) &&
           m_pSoundSystem != nullptr;
}

void CSoundHelper::Release()
{
    // The interface goes before the module, because the library that made the object must still be
    // loaded when it is released.
    if (m_pSoundSystem)
    {
        m_pSoundSystem->Release();
        m_pSoundSystem = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
