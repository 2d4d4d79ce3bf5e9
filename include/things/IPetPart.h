// The pet part of a creature (part 28): the player's war-soul pets as the
// server told them. Slots 11-23 after IThingPart.
#pragma once

#include "include/things/IThingPart.h"
#include "include/things/SGUID.h"

#include <vector>

struct IContainer;
struct SPET_DATA;

struct IPetPart : IThingPart
{
    virtual BOOL IsPetListReady() = 0;
    // The stored record of that pet; null for an all-zero id or an unknown pet.
    virtual SPET_DATA* FindPet(const SGUID* petId) = 0;
    virtual std::vector<SGUID>& GetPetList() = 0;
    virtual const SGUID* GetCurPetID() = 0;
    virtual ULONGLONG GetCurPetUID() = 0;
    // 1 sent; 2 that pet is out or a request is pending; 3 no such pet;
    // 4 another pet is out; 5 no life or too few call-out points.
    virtual int CallOutPet(const SGUID* petId) = 0;
    virtual BOOL CallBackPet(const SGUID* petId) = 0;
    virtual ULONGLONG GetOwnerUID() = 0;
    virtual int GetPetSlotNum() = 0;
    virtual BOOL RequestPetOp11(const SGUID* petId) = 0;
    virtual BOOL SelectPet(const SGUID* petId) = 0;
    virtual const SGUID* GetSelectedPetID() = 0;
    // The pet's equipment container, or null.
    virtual IContainer* GetPetEquipContainer(SGUID petId) = 0;

  protected:
    ~IPetPart() = default;
};
