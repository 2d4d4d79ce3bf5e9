/*
 * Loads rows of six ints into a vector and answers lookups by threshold. OnScriptLoaded forwards
 * to OnScriptReloaded, which holds the reader.
 */
#include "config/CConfigSamsaraLightEffect.h"

const char* const CConfigSamsaraLightEffect::FILE_NAME = "Data\\Scp\\SamsaraLightEffect.cse";

CConfigSamsaraLightEffect::~CConfigSamsaraLightEffect() = default;

BOOL CConfigSamsaraLightEffect::OnScriptLoaded(IScriptTable* table, IScriptDocument* document,
                                               const char* fileName)
{
    return OnScriptReloaded(table, document, fileName);
}

BOOL CConfigSamsaraLightEffect::OnScriptReloaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Effects.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        // Needs no zeroing, since the loop fills all six values.
        SSAMSARA_LIGHT_EFFECT record;
        for (int c = 0; c < 6; ++c)
            record.lValue[c] = CellInt(file, row, c);
        m_Effects.push_back(record);
    }
    return TRUE;
}

BOOL CConfigSamsaraLightEffect::Load()
{
    m_Effects.clear();
    return LoadFile(FILE_NAME);
}

int CConfigSamsaraLightEffect::GetLightEffect(int value, int column) const
{
    if (column < 1 || column > 5)
        return 0;
    // The first match wins, so row order matters: with thresholds 30, 20, 10 and value 25, row 30
    // is passed over and row 20 answers. In rising order, row 10 would answer for 25 too.
    for (const SSAMSARA_LIGHT_EFFECT& effect : m_Effects)
        if (effect.lValue[0] <= value)
            return effect.lValue[column];
    return 0;
}
