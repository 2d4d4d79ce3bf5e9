/*
 * Holds a square table of weights and draws a column from the sum of several of its rows. Parsing
 * fills the rows by quality, GetQualityInterval reads single cells, and RandomQualityByRows adds
 * the chosen rows before it draws once over the result.
 */
#include "config/CConfigNewDemonQualityInterval.h"

#include "config/CScriptSink.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <climits>
#include <cstring>

CConfigNewDemonQualityInterval::CConfigNewDemonQualityInterval()
{
    std::memset(m_Table, 0, sizeof m_Table);
}

BOOL CConfigNewDemonQualityInterval::ParseScript(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    // Cleared on each parse, so a row that the new file lacks weighs 0 instead of keeping old
    // numbers.
    std::memset(m_Table, 0, sizeof m_Table);
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int quality = CScriptSink::CellInt(file, row, 0);
        if (quality < 1 || quality > SIZE)
        {
            TraceFormat(ConfigTrace(), "品质区间(%d)配置错误", quality);
            continue;
        }
        for (int c = 0; c < SIZE; ++c)
            m_Table[quality - 1][c] = CScriptSink::CellInt(file, row, 1 + c);
    }
    return TRUE;
}

int CConfigNewDemonQualityInterval::GetQualityInterval(int row, int column) const
{
    if (row < 1 || row > SIZE)
        row = 1;
    if (column < 1 || column > SIZE)
        column = 1;
    return m_Table[row - 1][column - 1];
}

int CConfigNewDemonQualityInterval::RandomQualityByRows(const int* rows, int count)
{
    // A null list with a count of 0 passes; its sums are all 0, and the result is then 1 whatever
    // is drawn.
    if (!rows && count > 0)
        return 1;
    long long sums[SIZE] = {};
    for (int i = 0; i < count; ++i)
    {
        const int row = rows[i];
        // One bad row ends the whole call before a random number is taken.
        if (row < 1 || row > SIZE)
            return 1;
        for (int c = 0; c < SIZE; ++c)
            sums[c] += m_Table[row - 1][c];
    }
    long long total = 0;
    for (long long sum : sums)
        total += sum;
    // The draw's bound is an int: a total beyond it is cut to the int range.
    if (total > INT_MAX)
        total = INT_MAX;
    if (total < INT_MIN)
        total = INT_MIN;
    // Sums 10, 20, 0, 0, 70 give a total of 100 and a draw in 1-99. A draw of 30 is not below the
    // running 10 or 30, so it goes on to column 5, where the sum reaches 100.
    const int draw = RandomRange(static_cast<int>(total), 1);
    long long running = 0;
    for (int c = 0; c < SIZE; ++c)
    {
        running += sums[c];
        if (draw < running)
            return c + 1;
    }
    return 1;
}
