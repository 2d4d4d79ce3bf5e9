/*
 * Loads the medicine system's library and has its factory fill in the interface. Release only
 * forgets that pointer, without a call on the object, and then frees the module.
 */
#include "shell/CTonicarHelper.h"
#include "outside/Tonicar/IMedicineSystem.h"
#include "common/LibraryBinding.h"

CTonicarHelper::~CTonicarHelper()
{
    Release();
}

BOOL CTonicarHelper::Create(IGlobal* hub)
{
    return BindLibrary(kTonicarHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateTonicar>(factory)(2, hub, &m_pMedicineSystem);
                       }) &&
           m_pMedicineSystem != nullptr;
}

void CTonicarHelper::Release()
{
    m_pMedicineSystem = nullptr;
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
