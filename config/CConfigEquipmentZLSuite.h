// Graded-equipment suits of EquipmentZLSuite.cse, keyed by the low bytes of
// columns 0 and 1. The file has no header row.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SEQUIPMENT_ZL_SUITE
{
    int nColumn3;
    int nColumn2;
};

class CConfigEquipmentZLSuite : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // The keys are cut to their low 8 bits, as in the file; null when absent.
    SEQUIPMENT_ZL_SUITE* GetEquipmentZLSuite(int key0, int key1);

    static const char* const FILE_NAME;

  private:
    static unsigned MakeKey(int key0, int key1);

    std::map<unsigned, SEQUIPMENT_ZL_SUITE> m_Suites;
};
