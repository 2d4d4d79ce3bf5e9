// Holder of the medicine system. Its release frees the module and forgets the
// interface: the library owns its object.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IMedicineSystem;

class CTonicarHelper
{
  public:
    CTonicarHelper() = default;
    ~CTonicarHelper();
    CTonicarHelper(const CTonicarHelper&) = delete;
    CTonicarHelper& operator=(const CTonicarHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    IMedicineSystem* GetInterface() const { return m_pMedicineSystem; }

    HMODULE m_hModule = nullptr;
    IMedicineSystem* m_pMedicineSystem = nullptr;
};
