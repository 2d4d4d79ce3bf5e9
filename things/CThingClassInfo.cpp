/*
 * Replaces the class id in bits 0-7 and leaves the kind bits alone.
 */
#include "things/CThingClassInfo.h"

void CThingClassInfo::SetThingClassID(DWORD id)
{
    if (id > 254)
        return;
    m_dwValue = (m_dwValue & ~CLASS_MASK) | id;
}
