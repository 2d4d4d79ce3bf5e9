/*
 * Answers property and durability reads for goods that mostly report fixed values instead of those
 * in their context.
 */
#include "things/CEudemonSkill.h"
#include "common/TraceFormat.h"
#include "things/ThingGlobals.h"

int CEudemonSkill::GetPropNum(DWORD id)
{
    switch (id)
    {
    case 4:
        return 1;
    case 5:
        // Goods id 10205 reads the context's value, while 10208 lies outside the range and reports
        // 10.
        return HasOwnValues() ? static_cast<int>(m_Context.dwCurValue) : 10;
    case 6:
        return HasOwnValues() ? static_cast<int>(m_Context.dwMaxValue) : 10;
    case 7:
    case 8:
        return 0;
    default:
        TraceFormat(&g_ThingTrace, "error : CEudemonSkill::GetPropNum : Invalid Propertiy ID[ %d ]!",
                    static_cast<int>(id));
        return 0;
    }
}

void CEudemonSkill::GetCurMaxValue(int* cur, int* max)
{
    if (cur)
        *cur = 10;
    if (max)
        *max = 10;
}
