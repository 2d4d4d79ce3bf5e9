// A bounded writer and reader over a buffer: every server context or payload
// and every client message goes through one, so nothing is read or written
// past the length it was given.
#pragma once

#include "platform/include/windows.h"

#include <type_traits>

struct IArchive
{
    // FALSE for null data or a length of 0 or less; FALSE with the overflow
    // report when it does not fit (the archive is left as it was).
    virtual BOOL Write(const void* data, int length) = 0;
    // FALSE for a null out, a length of 0 or less, or fewer bytes left; the
    // offset then stays where it was.
    virtual BOOL Read(void* out, int length) = 0;
    virtual void* GetCurPtr() = 0;
    // The old offset, or -1 (and no move) when the new one would leave 0..capacity.
    virtual int Seek(int delta) = 0;
    virtual int SeekTo(int position) = 0;
    virtual int GetOffset() = 0;
    virtual int GetLeft() = 0;
};

// Fields of a wire record, one at a time, at the archive's offset.
template <class T> BOOL ArchiveRead(IArchive& archive, T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return archive.Read(&value, static_cast<int>(sizeof value));
}

template <class T> BOOL ArchiveWrite(IArchive& archive, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return archive.Write(&value, static_cast<int>(sizeof value));
}
