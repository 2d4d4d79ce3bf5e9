#include "things/CMedicamentSub11.h"

// Offsets 17 and 21 of the context: the first words of the medicament data.
DWORD CMedicamentSub11::GetValueA()
{
    DWORD value = 0;
    ReadGoodsBytes(m_Context.byData, sizeof m_Context.byData, 0, &value, sizeof value);
    return value;
}

DWORD CMedicamentSub11::GetValueB()
{
    DWORD value = 0;
    ReadGoodsBytes(m_Context.byData, sizeof m_Context.byData, 4, &value, sizeof value);
    return value;
}
