/*
 * Copies a given number of bytes into or out of a goods buffer at an offset, leaving it to
 * CBufferArchive to refuse a seek or a copy.
 */
#include "things/GoodsTypes.h"
#include "things/CBufferArchive.h"

bool ReadGoodsBytes(const void* buf, int len, int offset, void* out, int size)
{
    if (!buf || offset < 0)
        return false;
    CBufferArchive archive(buf, len);
    return archive.SeekTo(offset) >= 0 && archive.Read(out, size);
}

bool WriteGoodsBytes(void* buf, int len, int offset, const void* in, int size)
{
    if (!buf || offset < 0)
        return false;
    CBufferArchive archive(buf, len);
    return archive.SeekTo(offset) >= 0 && archive.Write(in, size);
}
