// A saint weapon soul (goods subclass 23): a weapon soul with a 10-byte
// block of bonuses at bytes 85-94 of its 95-byte context.
//
// Decision: its metasoul context, when one is attached, follows the block
// (bytes 95-148), so the two never overlap.
#pragma once

#include "things/CWeaponSoul.h"

class CSaintWeaponSoul final : public CWeaponSoul
{
  public:
    CSaintWeaponSoul() { m_Block.byAttribute6 = 5; }

    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnGetPrivateContext(void*, int*) override { return FALSE; }
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void* buffer, int* length) override;

    int GetMaxLevel() override { return GetAttribute(8); }
    int GetAttribute(int type) override;
    bool IsEffectTop(int index) override;
    bool IsSaint() override { return true; }
    ~CSaintWeaponSoul() override = default;

  protected:
    int MetasoulOffset() override { return kContextSize; }

  private:
    static constexpr int kContextSize = EQUIPMENT_CONTEXT_SIZE + sizeof(SSAINT_SOUL_BLOCK);
    BOOL TakeBlock(const void* context, int length);

    SSAINT_SOUL_BLOCK m_Block = {};
};
