// Another player's pets (part 28): the client knows none of them, and the
// part answers as a pet part that has nothing.
#pragma once

#include "include/things/IPetPart.h"
#include "include/things/ThingPartIds.h"

#include <vector>

// Answers the pet interface with fixed values: setup and context calls report success without
// doing anything, lookups give null or zero, and pet commands give FALSE or 0. Create ignores the
// master it is handed, so GetMaster stays null. Release deletes the object, so it must come from
// new, and the list and ids it hands out go with it.
class CActorPart_Pet final : public IPetPart
{
  public:
    CActorPart_Pet() = default;
    CActorPart_Pet(const CActorPart_Pet&) = delete;
    CActorPart_Pet& operator=(const CActorPart_Pet&) = delete;

    BOOL Create(IThing*, const char*, int) override { return TRUE; }
    void Release() override { delete this; }
    DWORD GetPartID() override { return THINGPART_PET; }
    IThing* GetMaster() override { return nullptr; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    // Reports success but writes neither the buffer nor the length, so the caller's values stay as
    // they were.
    BOOL GetContextA(char*, int*) override { return TRUE; }
    BOOL GetContextB(char*, int*) override { return TRUE; }
    BOOL GetContextC(char*, int*) override { return TRUE; }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

    BOOL IsPetListReady() override { return TRUE; }
    SPET_DATA* FindPet(const SGUID*) override { return nullptr; }
    std::vector<SGUID>& GetPetList() override { return m_PetIDs; }
    // Gives the address of a member and not null, so a caller may read through it.
    const SGUID* GetCurPetID() override { return &m_NoPet; }
    ULONGLONG GetCurPetUID() override { return 0; }
    int CallOutPet(const SGUID*) override { return 0; }
    BOOL CallBackPet(const SGUID*) override { return FALSE; }
    ULONGLONG GetOwnerUID() override { return m_qwOwnerUID; }
    int GetPetSlotNum() override { return 4; }
    BOOL RequestPetOp11(const SGUID*) override { return FALSE; }
    BOOL SelectPet(const SGUID*) override { return FALSE; }
    const SGUID* GetSelectedPetID() override { return &m_NoPet; }
    IContainer* GetPetEquipContainer(SGUID) override { return nullptr; }
    virtual ~CActorPart_Pet() = default;

  private:
    std::vector<SGUID> m_PetIDs;
    SGUID m_NoPet;
    ULONGLONG m_qwOwnerUID = ~0ULL;
};
