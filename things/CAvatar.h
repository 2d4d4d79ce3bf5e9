// A costume (goods subclasses 16, 17): a 56-byte record of its own mapped
// onto the equipment context, eight effects, an expiry that runs on the
// client's tick counter from the record's arrival, and for a pet costume the
// pet's id instead of effects.
//
// Decisions: reading the record back needs room for 56 bytes (a smaller
// buffer is refused); the remaining time is computed in 64 bits.
#pragma once

#include "things/CEquipment.h"
#include "include/things/IAvatar.h"
#include "include/things/SGUID.h"

class CAvatar final : public CEquipment, public IAvatar
{
  public:
    // The clocks the expiry reads; tests may replace them.
    struct Clock
    {
        DWORD (*tick)();
        int (*now)();
    };
    static Clock s_Clock;

    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnGetPrivateContext(void* buffer, int* length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void* buffer, int* length) override;
    int GetPropNum(DWORD id) override;
    int GetNumber() override { return 1; }
    void GetCurMaxValue(int* cur, int* max) override { UnwornCurMaxValue(cur, max); }
    IEffect* GetEffect(int index) override;
    int GetEquipLevel() override { return 0; }
    int GetEquipParam() override { return 0; }
    IAvatar* GetAvatar() override { return this; }
    void ReleaseEffects() override;

    int GetExpireTime() override { return m_nExpireTime; }
    int GetAvatarParamA() override { return m_nParamA; }
    int GetAvatarParamB() override { return m_nParamB; }
    int GetExpireState() override;
    const SGUID* GetPetGUID() override;
    BOOL IsPetAvatar() override;
    ~CAvatar() override;

  private:
    static constexpr int kEffects = 8;

    int m_nParamA = 0;
    int m_nExpireTime = 0;
    int m_nParamB = 0;
    int m_nRemaining = 0;
    DWORD m_dwReceiptTick = 0;
    SGUID m_PetID;
};
