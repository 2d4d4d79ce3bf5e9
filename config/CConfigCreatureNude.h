// The bare body of a player character: per occupation, body part and sex the
// resource shown when nothing is worn there, and the bare-handed sounds.
#pragma once

#include "config/CScriptSink.h"

class CConfigCreatureNude : public CScriptSink
{
  public:
    enum
    {
        OCCUPATION_COUNT = 6,
        PART_COUNT = 32,
        SEX_MAN = 1,
        SEX_WOMAN = 2,
    };

    CConfigCreatureNude();

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // The bare body takes no reload.
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // 0 for an occupation above 5, a part above 31 or a sex other than 1 and 2.
    int GetPartResID(unsigned occupation, unsigned part, int sex) const;
    int GetPartShowResID(unsigned occupation, unsigned part, int sex) const;
    // Writes nothing for an occupation above 5.
    void GetFreeWeaponSound(unsigned occupation, int* attackSound, int* beHitSound) const;

    static const char* const FILE_NAME;

  private:
    static int Lookup(const int (&grid)[OCCUPATION_COUNT][PART_COUNT][2], unsigned occupation, unsigned part,
                      int sex);
    BOOL ReadOccupation(IScriptNode* node);

    // Not cleared between readings: what no node names keeps its value.
    int m_PartResID[OCCUPATION_COUNT][PART_COUNT][2];
    int m_PartShowResID[OCCUPATION_COUNT][PART_COUNT][2];
    int m_FreeWeaponSound[OCCUPATION_COUNT][2]; // attack, be-hit
};
