/*
 * Stores one int and returns it unchanged, with no range check.
 */
#include "things/CValueHolder.h"

void CValueHolder::SetValue(int value)
{
    m_nValue = value;
}

int CValueHolder::GetValue()
{
    return m_nValue;
}
