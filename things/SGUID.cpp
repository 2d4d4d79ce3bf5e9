/*
 * Compares ids field by field, the order running from dwData1 down to dwData5.
 */
#include "include/things/SGUID.h"

#include <tuple>

BOOL SGUID::IsEqual(const SGUID& other) const
{
    return dwData1 == other.dwData1 && wData2 == other.wData2 && wData3 == other.wData3 &&
           dwData4 == other.dwData4 && dwData5 == other.dwData5;
}

BOOL SGUID::IsLess(const SGUID& other) const
{
    auto key = [](const SGUID& g) {
        // dwData4 is ordered as signed: 0xFFFFFFFF counts as -1 and sorts before 0.
        return std::tuple(g.dwData1, g.wData2, g.wData3, static_cast<LONG>(g.dwData4), g.dwData5);
    };
    return key(*this) < key(other);
}
