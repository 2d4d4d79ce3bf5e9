/*
 * Builds a list of entries in the caller's buffer behind a running total. After Attach has taken a
 * buffer, each Append adds one entry at the end and rewrites the total, so the block is complete
 * after every call.
 */
#include "things/CBufferWriter.h"

#include <cstring>

void CBufferWriter::Attach(void* buffer, int capacity)
{
    if (!buffer || capacity < 4)
        return;
    m_pBuffer = static_cast<char*>(buffer);
    m_nCapacity = capacity;
    memset(m_pBuffer, 0, static_cast<size_t>(capacity));
    m_nSize = 4;
    DWORD total = 4;
    memcpy(m_pBuffer, &total, sizeof total);
}

BOOL CBufferWriter::Append(DWORD id, int length, const void* data)
{
    if (!m_pBuffer || length < 0 || (length > 0 && !data))
        return FALSE;
    // In 64 bits: the sum of an int size and length cannot wrap.
    if (static_cast<long long>(m_nSize) + length + 8 > m_nCapacity)
        return FALSE;
    DWORD size = static_cast<DWORD>(length);
    memcpy(m_pBuffer + m_nSize, &id, sizeof id);
    memcpy(m_pBuffer + m_nSize + 4, &size, sizeof size);
    if (length > 0)
        memcpy(m_pBuffer + m_nSize + 8, data, static_cast<size_t>(length));
    // Five data bytes take 13 with their header, so a first entry moves the total from 4 to 17.
    m_nSize += length + 8;
    DWORD total = static_cast<DWORD>(m_nSize);
    memcpy(m_pBuffer, &total, sizeof total);
    return TRUE;
}
