// Experience reduction factors by level difference, from ExpDegression.cse.
// Keys 0-138 form the first table; keys 139-238 form the second, asked for as
// 0-99.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SEXP_DEGRESSION
{
    int nKey;          // column 1
    float fFactor[17]; // columns 2-18, for the level differences -15 .. 1
};

class CConfigExpDegression : public CScriptSink
{
  public:
    enum
    {
        FACTOR_COUNT = 17,
        FIRST_DIFFERENCE = -15,
        EX_KEY_BASE = 139, // the first key of the second table, and the end of the first
        EX_KEY_COUNT = 100,
    };

    CConfigExpDegression();

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // 0 for a key of 139 or more and for an unknown key. A difference below -15
    // reads the factor of -15, one above 1 the factor of 1.
    float GetDegression(unsigned key, int difference) const;
    // The second table: key k (0-99) is the file's key k + 139.
    float GetDegressionEx(unsigned key, int difference) const;

    static const char* const FILE_NAME;

  private:
    float Factor(unsigned key, int difference) const;

    std::map<unsigned, SEXP_DEGRESSION> m_Rows;
    int m_Difference[FACTOR_COUNT]; // the header of each factor
};
