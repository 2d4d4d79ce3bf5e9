// A eudemon skill (goods subclasses 24, 25): a 14-byte skill record carried
// in its context where other equipment keeps its inscription.
#pragma once

#include "things/CEquipment.h"

class CEudemonSkill final : public CEquipment
{
  public:
    int GetPropNum(DWORD id) override;
    int GetNumber() override { return 1; }
    void GetCurMaxValue(int* cur, int* max) override;
    int GetEquipLevel() override { return 0; }
    int GetEquipParam() override { return 0; }
    const void* GetEudemonSkillData() override { return &m_Context.Inscription; }
    ~CEudemonSkill() override = default;

  private:
    // Skills of these goods ids show their own values.
    bool HasOwnValues() { return GetGoodsID() >= 10204 && GetGoodsID() <= 10207; }
};
