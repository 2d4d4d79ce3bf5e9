// A subclass-11 medicament: four values read out of its medicament data.
#pragma once

#include "things/CMedicament.h"

class CMedicamentSub11 final : public CMedicament, public IMedicamentSub11
{
  public:
    IMedicamentSub11* GetMedicamentExt() override { return this; }
    DWORD GetValueA() override;
    DWORD GetValueB() override;
    BYTE GetKind() override { return m_Context.byData[8]; }
    BOOL IsSwitchOn() override { return m_Context.byData[9] == 1; }
    ~CMedicamentSub11() override = default;
};
