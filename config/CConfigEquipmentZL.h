// Graded equipment of EquipmentZL.cse, keyed by the low bytes of columns 0-2
// (no header row), and the graded-equipment level of a goods id.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SEQUIPMENT_ZL
{
    int lValue[6]; // columns 3-8
};

class CConfigEquipmentZL : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // The keys are cut to their low 8 bits, as in the file; null when absent.
    SEQUIPMENT_ZL* GetEquipmentZL(int key0, int key1, int key2);
    // The equipment's graded base (from its level-0 record, through the
    // published manager) raised by 0, 10 or 15 for grades 1, 2 and 3 (low
    // byte); 0 without a manager or for goods that are not configured.
    static int GetEquipmentZLLevel(int grade, int goodsID);

    static const char* const FILE_NAME;

  private:
    static unsigned MakeKey(int key0, int key1, int key2);

    std::map<unsigned, SEQUIPMENT_ZL> m_Grades;
};
