// The equipment family: slots 33-52 after IGoods.
#pragma once

#include "include/things/IGoods.h"

struct IEffect;
struct IWeaponSoul;
struct IAvatar;

// There is no virtual destructor here, and adding one would take a slot.
struct IEquipment : IGoods
{
    virtual void GetCurMaxValue(int* cur, int* max) = 0;
    virtual IEffect* GetEffect(int index) = 0; // 0-9, null outside
    // Refusals reach the target as its 0x403E tip.
    virtual BOOL CanEquip(IThing* target, int place) = 0;
    virtual int GetEquipLevel() = 0;
    virtual int GetEquipParam() = 0;
    virtual IWeaponSoul* GetWeaponSoul() = 0;
    virtual IAvatar* GetAvatar() = 0;
    virtual BOOL SetEquipParamHigh(int value) = 0;
    virtual int GetEquipParamHigh() = 0;
    virtual BOOL IsGradedEquipment() = 0;
    virtual const char* GetInscriptionText() = 0;
    virtual BOOL SetInscriptionText(const char* text) = 0;
    // The block comes without a length, so the callee cannot detect a short one; the caller must
    // pass the complete structure.
    virtual BOOL SetInscription(const void* block) = 0; // a whole SEQUIPMENT_INSCRIPTION
    virtual BYTE GetInscriptionFlag() = 0;
    virtual BOOL SetInscriptionFlag(BYTE value) = 0;
    // The id and the effect object are separate operations, with the object's getter two slots
    // after the id's setter; keep them apart, since grouping them would renumber the slots.
    virtual int GetInscriptionEffectID() = 0;
    virtual BOOL SetInscriptionEffectID(int id) = 0;
    virtual BOOL EquipReserved(int value) = 0;
    virtual IEffect* GetInscriptionEffect() = 0;
    // An untyped pointer with no count: the reader has to know the layout beforehand.
    virtual const void* GetEudemonSkillData() = 0;
};
