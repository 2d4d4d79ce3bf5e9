/*
 * Looks up a factor by key and by a difference, from rows read out of a script table. One map
 * serves two key ranges: GetDegression takes keys below EX_KEY_BASE, and GetDegressionEx shifts
 * its own keys up by that base. Both end in Factor, which matches the difference against the list
 * set up by the constructor.
 */
#include "config/CConfigExpDegression.h"

const char* const CConfigExpDegression::FILE_NAME = "Data\\Scp\\ExpDegression.cse";

CConfigExpDegression::CConfigExpDegression()
{
    // The differences rise by one without gaps. Factor relies on this when it takes the first and
    // last as the ends of the range.
    for (int i = 0; i < FACTOR_COUNT; ++i)
        m_Difference[i] = FIRST_DIFFERENCE + i;
}

BOOL CConfigExpDegression::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Rows.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        CellInt(file, row, 0); // read, not kept
        // Dividing by 1000.0 and not by 1000 keeps the fraction: a cell of 950 becomes 0.95.
        SEXP_DEGRESSION record;
        record.nKey = CellInt(file, row, 1);
        // The file holds thousandths, except its last column, which is taken
        // as it stands.
        for (int i = 0; i < FACTOR_COUNT - 1; ++i)
            record.fFactor[i] = static_cast<float>(CellInt(file, row, 2 + i) / 1000.0);
        record.fFactor[FACTOR_COUNT - 1] = static_cast<float>(CellInt(file, row, 2 + FACTOR_COUNT - 1));
        m_Rows[static_cast<unsigned>(record.nKey)] = record;
    }
    return TRUE;
}

BOOL CConfigExpDegression::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                            const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigExpDegression::Load()
{
    m_Rows.clear();
    return LoadFile(FILE_NAME);
}

float CConfigExpDegression::Factor(unsigned key, int difference) const
{
    auto found = m_Rows.find(key);
    if (found == m_Rows.end())
        return 0;
    const SEXP_DEGRESSION& record = found->second;
    // Differences outside the list are held to its ends, so they get the first or last factor.
    if (difference < m_Difference[0])
        return record.fFactor[0];
    if (difference > m_Difference[FACTOR_COUNT - 1])
        return record.fFactor[FACTOR_COUNT - 1];
    // Inside the range one entry matches: FIRST_DIFFERENCE + 3 picks fFactor[3].
    for (int i = 0; i < FACTOR_COUNT; ++i)
        if (m_Difference[i] == difference)
            return record.fFactor[i];
    return 0;
}

float CConfigExpDegression::GetDegression(unsigned key, int difference) const
{
    // Keys from the base upwards belong to the other getter and are refused here.
    if (key >= EX_KEY_BASE)
        return 0;
    return Factor(key, difference);
}

float CConfigExpDegression::GetDegressionEx(unsigned key, int difference) const
{
    // Tested before the base is added, so a huge key cannot wrap round into the lower range.
    if (key >= EX_KEY_COUNT)
        return 0;
    return Factor(key + EX_KEY_BASE, difference);
}
