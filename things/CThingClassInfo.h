// The class descriptor: one word, the class id in bits 0-7 and one bit per
// kind. Each thing class sets its id and flag in its constructor; code that
// treats a thing found by uid as a class asks this, not the uid.
#pragma once

#include "include/things/IThingClass.h"

class CThingClassInfo final : public IThingClass
{
  public:
    enum : DWORD
    {
        CLASS_MASK = 0xFFu,
        CREATURE = 1u << 8,
        EQUIPMENT = 1u << 9,
        MEDICAMENT = 1u << 10,
        WARRANT = 1u << 11,
        VALUABLES = 1u << 12,
    };

    DWORD GetValue() override { return m_dwValue; }
    DWORD GetThingClassID() override { return m_dwValue & CLASS_MASK; }
    BOOL IsCreature() override { return Has(CREATURE); }
    BOOL IsEquipment() override { return Has(EQUIPMENT); }
    BOOL IsMedicament() override { return Has(MEDICAMENT); }
    BOOL IsWarrant() override { return Has(WARRANT); }
    BOOL IsValuables() override { return Has(VALUABLES); }

    // An id above 254 leaves the word as it was.
    void SetThingClassID(DWORD id);
    void SetCreature() { m_dwValue |= CREATURE; }
    void SetEquipment() { m_dwValue |= EQUIPMENT; }
    void SetMedicament() { m_dwValue |= MEDICAMENT; }
    void SetWarrant() { m_dwValue |= WARRANT; }
    void SetValuables() { m_dwValue |= VALUABLES; }

  private:
    BOOL Has(DWORD bit) const { return (m_dwValue & bit) ? TRUE : FALSE; }

    DWORD m_dwValue = 0;
};
