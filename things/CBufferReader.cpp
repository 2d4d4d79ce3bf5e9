/*
 * Walks a block buffer entry by entry without copying or owning it, so the buffer must outlive the
 * reader. Attach has to accept the buffer first; ReadNext then returns one id per call until
 * IsEnd.
 */
#include "things/CBufferReader.h"
#include "things/CBufferArchive.h"

#include <cstring>

BOOL CBufferReader::Attach(const void* buffer, int length)
{
    m_pBuffer = nullptr;
    m_nPosition = 0;
    m_nTotal = 0;
    if (!buffer || length < 4)
        return FALSE;
    CBufferArchive archive(buffer, length);
    DWORD total = 0;
    ArchiveRead(archive, total);
    if (total != static_cast<DWORD>(length))
        return FALSE;
    m_pBuffer = static_cast<const char*>(buffer);
    m_nTotal = length;
    m_nPosition = 4;
    return TRUE;
}

DWORD CBufferReader::ReadNext(void* out, int* length)
{
    if (!m_pBuffer || IsEnd())
    {
        if (length)
            *length = 0;
        return 0;
    }
    CBufferArchive archive(m_pBuffer, m_nTotal);
    archive.SeekTo(m_nPosition);
    DWORD id = 0;
    DWORD size = 0;
    // The size is compared unsigned, so a value above 0x7FFFFFFF fails here instead of turning
    // negative in the cast below.
    if (!ArchiveRead(archive, id) || !ArchiveRead(archive, size) ||
        size > static_cast<DWORD>(archive.GetLeft()))
    {
        // A broken entry: nothing after it can be trusted.
        m_nPosition = m_nTotal;
        if (length)
            *length = 0;
        return 0;
    }
    int n = static_cast<int>(size);
    // An entry of 10 bytes with *length 4 is skipped uncopied, and *length becomes 10.
    if (n > 0 && out && length && n <= *length)
        archive.Read(out, n);
    else
        archive.Seek(n);
    if (length)
        *length = n;
    m_nPosition = archive.GetOffset();
    return id;
}
