/*
 * Gives typed access to script cells and converts a cell in place when another kind is wanted.
 * ToInt and ToString go through Convert, which looks up the function for the pair of kinds in
 * g_ScriptValueConverter; where there is none, the cell stays as it is and the reader falls back
 * to 0 or "". A view points either at a table's cell or at its own m_Own, and copying has to keep
 * these two cases apart.
 */
#include "config/CScriptValue.h"

#include "config/DecimalText.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
void IntToDouble(SCRIPT_VALUE* cell)
{
    // The value is taken out before the cell is written, so it does not matter whether nInt and
    // dReal share storage.
    double value = cell->nInt;
    cell->dReal = value;
    cell->nKind = SCRIPT_REAL;
}

void DoubleToInt(SCRIPT_VALUE* cell)
{
    // The final cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    double value = cell->dReal;
    int result = 0;
    // Out of range reals are clamped rather than left undefined.
    if (std::isnan(value))
        result = 0;
    else if (value >= 2147483647.0)
        result = INT_MAX;
    else if (value <= -2147483648.0)
        result = INT_MIN;
    else
        result = static_cast<int>(value);
    cell->dReal = 0;
    cell->nInt = result;
    cell->nKind = SCRIPT_INT;
}

// Like "%d": leading blanks, an optional sign and the digits that follow;
// text that does not begin with a number gives 0, too large a number is clamped.
void StringToInt(SCRIPT_VALUE* cell)
{
    const char* text = cell->pszText;
    int result = 0;
    // Text that ReadShortNumber does not take goes to strtol; "3000000000" ends as 2147483647.
    if (text && !ReadShortNumber(text, result))
    {
        long value = std::strtol(text, nullptr, 10);
        if (value > INT_MAX)
            value = INT_MAX;
        else if (value < INT_MIN)
            value = INT_MIN;
        result = static_cast<int>(value);
    }
    // The pointer is dropped and not freed here; the cell keeps only the number.
    cell->pszText = nullptr;
    cell->nInt = result;
    cell->nKind = SCRIPT_INT;
}

// Like "%f" into a float: the value keeps single precision once widened.
void StringToDouble(SCRIPT_VALUE* cell)
{
    // So "0.1" is stored as about 0.10000000149 and not as the nearest double to 0.1.
    const char* text = cell->pszText;
    float result = 0;
    if (text)
        result = std::strtof(text, nullptr);
    cell->dReal = static_cast<double>(result);
    cell->nKind = SCRIPT_REAL;
}
} // namespace

// No entry leads to text, which is why ToString gives "" for a number cell.
const PFN_ScriptValueConverter g_ScriptValueConverter[5][5] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, IntToDouble, nullptr, nullptr},
    {nullptr, DoubleToInt, nullptr, nullptr, nullptr},
    {nullptr, StringToInt, StringToDouble, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

CScriptValue::CScriptValue()
{
    std::memset(&m_Own, 0, sizeof m_Own);
    m_pCell = &m_Own;
}

CScriptValue::CScriptValue(IScriptTable* table) : CScriptValue()
{
    m_Own.nKind = SCRIPT_TABLE;
    m_Own.pTable = table;
}

CScriptValue::CScriptValue(const CScriptValue& other) : m_Own(other.m_Own)
{
    // A view of its own cell must point at the copy's m_Own; taking over the pointer would tie the
    // copy to the other object's lifetime. A view of a table's cell goes on sharing that cell.
    m_pCell = other.m_pCell == &other.m_Own ? &m_Own : other.m_pCell;
}

CScriptValue& CScriptValue::operator=(const CScriptValue& other)
{
    if (this != &other)
    {
        m_Own = other.m_Own;
        m_pCell = other.m_pCell == &other.m_Own ? &m_Own : other.m_pCell;
    }
    return *this;
}

int CScriptValue::GetChildCount() const
{
    if (m_pCell->nKind != SCRIPT_TABLE || !m_pCell->pTable)
        return 0;
    return m_pCell->pTable->GetCount();
}

CScriptValue CScriptValue::GetChild(int index) const
{
    CScriptValue child;
    child.Attach(GetChildCell(index));
    return child;
}

SCRIPT_VALUE* CScriptValue::GetChildCell(int index) const
{
    if (m_pCell->nKind != SCRIPT_TABLE || !m_pCell->pTable)
        return nullptr;
    return m_pCell->pTable->GetAt(index);
}

void CScriptValue::Attach(SCRIPT_VALUE* cell)
{
    // Falling back to m_Own keeps m_pCell from ever being null, so the readers need no check for
    // it.
    m_pCell = cell ? cell : &m_Own;
}

int CScriptValue::ToInt(SCRIPT_VALUE* cell)
{
    if (cell->nKind != SCRIPT_INT)
        Convert(cell, SCRIPT_INT);
    // Convert leaves a none cell alone, so its nInt is returned as it stands.
    if (cell->nKind == SCRIPT_INT || cell->nKind == SCRIPT_NONE)
        return cell->nInt;
    return 0;
}

const char* CScriptValue::ToString()
{
    if (m_pCell->nKind != SCRIPT_TEXT)
        ConvertTo(SCRIPT_TEXT);
    if (m_pCell->nKind == SCRIPT_TEXT && m_pCell->pszText)
        return m_pCell->pszText;
    return "";
}

void CScriptValue::ConvertTo(int kind)
{
    Convert(m_pCell, kind);
}

void CScriptValue::Convert(SCRIPT_VALUE* cell, int kind)
{
    int from = cell->nKind;
    if (from == SCRIPT_NONE || from == kind)
        return;
    // Both kinds index the 5 by 5 table, so a value outside it must not reach the lookup.
    if (from < 0 || from > SCRIPT_TABLE || kind < 0 || kind > SCRIPT_TABLE)
        return;
    PFN_ScriptValueConverter convert = g_ScriptValueConverter[from][kind];
    if (convert)
        convert(cell);
}
