// The five guardian letters of NewDemonLetter.cse (one header row), in fixed
// slots 1-5. A load overwrites the slots its rows name and never empties the
// others, so a slot keeps a row that a later file no longer has.
#pragma once

#include "config/ConfigureBase.h"

struct SNEWDEMON_LETTER
{
    int nID;          // 1-5, fixed at construction
    char szName[33];  // column 1, at most 31 bytes
    int nColumn2;     // column 2
    int nColumn3;     // column 3
    int nWeights1[5]; // columns 4-8
    int nWeights2[5]; // columns 9-13
    int nColumn14;    // column 14
};
static_assert(sizeof(SNEWDEMON_LETTER) == 92, "letter layout");

class CConfigNewDemonLetter : public ConfigureBase
{
  public:
    enum
    {
        LETTERS = 5
    };

    CConfigNewDemonLetter();

    BOOL ParseScript(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // A letter outside 1-5 gives 1; a draw not above 0 is drawn in 1-9999.
    // The first quality whose running weight passes the draw, else 1.
    int RandomLetterQuality(int letterID, int secondSet, int draw);
    // Columns 2, 3 and 14 of the letter; -1 outside 1-5.
    int GetLetterValue1(int letterID) const;
    int GetLetterValue2(int letterID) const;
    int GetLetterValue3(int letterID) const;
    int GetLetterValue4(int letterID) const;

  private:
    const SNEWDEMON_LETTER* Find(int letterID) const;

    SNEWDEMON_LETTER m_Letters[LETTERS];
};
