// Equipment of five grades (goods subclasses 18-22): shown with the grade
// word after the name, worn only by advanced characters, and with two 4-bit
// values in the low byte of its equipment param.
#pragma once

#include "things/CEquipment.h"

class CGradedEquipment final : public CEquipment
{
  public:
    const char* GetName() override { return m_szDisplayName; }
    BOOL CanEquip(IThing* target, int place) override;
    int GetEquipParam() override { return static_cast<int>(m_Context.dwEquipParam & 0xF); }
    BOOL SetEquipParamHigh(int value) override;
    int GetEquipParamHigh() override { return static_cast<int>(m_Context.dwEquipParam >> 4 & 0xF); }
    BOOL IsGradedEquipment() override { return TRUE; }
    ~CGradedEquipment() override = default;
    virtual BOOL SetEquipParamLow(int value);

    // The graded creation step: the record's name and subclass, then the
    // display name, made once.
    BOOL CreateGraded();
    // The grade word of a subclass; empty outside 18-22.
    static const char* GradeWord(int subclass);

  private:
    char m_szDisplayName[40] = {};
};
