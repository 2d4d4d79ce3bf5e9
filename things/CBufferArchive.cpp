/*
 * Copies bytes into and out of a caller's memory block through one offset that reading and writing
 * share. Each call checks the full length first, then either moves all of it and advances, or
 * fails and leaves both offset and buffer unchanged. An empty archive has capacity 0, so every
 * read and write on it fails.
 */
#include "things/CBufferArchive.h"
#include "outside/Basemix/Basemix.h"
#include "common/TraceFormat.h"
#include "things/ThingGlobals.h"

#include <cstring>

namespace {
const int kOverflowColor = 0x7B0092;
const char kOverflowText[] = "消息长度超过最大消息长度，可能造成数据丢失.";

// Whether length bytes fit after offset; written so that it cannot overflow.
bool Fits(int offset, int capacity, int length)
{
    return length <= capacity - offset;
}
} // namespace

CBufferArchive::CBufferArchive(void* buffer, int length)
{
    Attach(buffer, length);
}

CBufferArchive::CBufferArchive(const void* buffer, int length)
{
    // The const is cast away only to share one pointer member; the flag set next makes Write
    // refuse.
    Attach(const_cast<void*>(buffer), length);
    m_bReadOnly = true;
}

void CBufferArchive::Attach(void* buffer, int length)
{
    m_nOffset = 0;
    if (!buffer || length <= 0)
    {
        m_pBuffer = nullptr;
        m_nCapacity = 0;
        return;
    }
    m_pBuffer = static_cast<char*>(buffer);
    m_nCapacity = length;
}

BOOL CBufferArchive::Write(const void* data, int length)
{
    if (!data || length <= 0 || m_bReadOnly)
        return FALSE;
    if (!Fits(m_nOffset, m_nCapacity, length))
    {
        TraceFormatColor(&g_ThingTrace, kOverflowColor, "%s", kOverflowText);
        SysLogSave(kOverflowText);
        return FALSE;
    }
    memcpy(m_pBuffer + m_nOffset, data, static_cast<size_t>(length));
    m_nOffset += length;
    return TRUE;
}

BOOL CBufferArchive::Read(void* out, int length)
{
    // At offset 6 of 8, two bytes can be read but three cannot. Unlike a failed write, a short
    // read leaves no trace.
    if (!out || length <= 0 || !Fits(m_nOffset, m_nCapacity, length))
        return FALSE;
    memcpy(out, m_pBuffer + m_nOffset, static_cast<size_t>(length));
    m_nOffset += length;
    return TRUE;
}

void* CBufferArchive::GetCurPtr()
{
    return m_pBuffer ? m_pBuffer + m_nOffset : nullptr;
}

int CBufferArchive::Seek(int delta)
{
    // Added in 64 bits, so that a large delta cannot wrap.
    long long position = static_cast<long long>(m_nOffset) + delta;
    // The end itself is a valid position, with nothing left. Success returns the old offset, which
    // may be 0, so callers must test for a negative result.
    if (position < 0 || position > m_nCapacity)
        return -1;
    int old = m_nOffset;
    m_nOffset = static_cast<int>(position);
    return old;
}

int CBufferArchive::SeekTo(int position)
{
    if (position < 0 || position > m_nCapacity)
        return -1;
    int old = m_nOffset;
    m_nOffset = position;
    return old;
}
