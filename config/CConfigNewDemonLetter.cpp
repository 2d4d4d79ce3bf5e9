/*
 * Keeps the guardian letters in a fixed array and draws a quality from the weights of one letter.
 * Parsing writes into the slot that a row's id selects, and the getters reach the same slot
 * through Find. The draw adds up weights until the sum passes the drawn number, so the order of
 * the weights decides which numbers belong to which quality.
 */
#include "config/CConfigNewDemonLetter.h"

#include "config/CScriptSink.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

CConfigNewDemonLetter::CConfigNewDemonLetter()
{
    // Gives a letter that no row names zero weights, for which every positive draw ends in quality
    // 1.
    std::memset(m_Letters, 0, sizeof m_Letters);
    for (int i = 0; i < LETTERS; ++i)
        m_Letters[i].nID = i + 1;
}

BOOL CConfigNewDemonLetter::ParseScript(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int id = CScriptSink::CellInt(file, row, 0);
        if (id < 1 || id > LETTERS)
        {
            TraceFormat(ConfigTrace(), "书简ID(%d)配置错误", id);
            continue;
        }
        // Ids count from 1 and slots from 0. A repeated id overwrites the slot, so the last row
        // wins.
        SNEWDEMON_LETTER& letter = m_Letters[id - 1];
        // At most 31 bytes of the name, like the other guardian names.
        CScriptSink::CellText(file, row, 1, letter.szName, sizeof letter.szName - 1);
        letter.nColumn2 = CScriptSink::CellInt(file, row, 2);
        letter.nColumn3 = CScriptSink::CellInt(file, row, 3);
        for (int k = 0; k < 5; ++k)
        {
            letter.nWeights1[k] = CScriptSink::CellInt(file, row, 4 + k);
            letter.nWeights2[k] = CScriptSink::CellInt(file, row, 9 + k);
        }
        letter.nColumn14 = CScriptSink::CellInt(file, row, 14);
    }
    return TRUE;
}

// The only place that checks the id range; each caller chooses its own answer for null.
const SNEWDEMON_LETTER* CConfigNewDemonLetter::Find(int letterID) const
{
    if (letterID < 1 || letterID > LETTERS)
        return nullptr;
    return &m_Letters[letterID - 1];
}

int CConfigNewDemonLetter::RandomLetterQuality(int letterID, int secondSet, int draw)
{
    const SNEWDEMON_LETTER* letter = Find(letterID);
    if (!letter)
        return 1;
    if (draw <= 0)
        draw = RandomRange(10000, 1);
    const int* weights = secondSet ? letter->nWeights2 : letter->nWeights1;
    // Wider than int, so five large weights cannot overflow the sum.
    long long sum = 0;
    for (int k = 1; k <= 5; ++k)
    {
        sum += weights[k - 1];
        // With weights 2000, 3000, 5000, 0, 0 a draw of 2000 is not below 2000 but is below 5000,
        // so it gives quality 2.
        if (draw < sum)
            return k;
    }
    // Reached when the weights add up to no more than the draw: a total of 6000 and a draw of 7000
    // give 1.
    return 1;
}

int CConfigNewDemonLetter::GetLetterValue1(int letterID) const
{
    const SNEWDEMON_LETTER* letter = Find(letterID);
    return letter ? letter->nColumn2 : -1;
}

int CConfigNewDemonLetter::GetLetterValue2(int letterID) const
{
    const SNEWDEMON_LETTER* letter = Find(letterID);
    return letter ? letter->nColumn3 : -1;
}

int CConfigNewDemonLetter::GetLetterValue3(int letterID) const
{
    const SNEWDEMON_LETTER* letter = Find(letterID);
    return letter ? letter->nColumn14 : -1;
}

int CConfigNewDemonLetter::GetLetterValue4(int) const
{
    return 0;
}
