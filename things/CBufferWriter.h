// Writes a block buffer: u32 total length (itself included), then entries of
// u32 id, u32 length n and n bytes.
#pragma once

#include "platform/include/windows.h"

class CBufferWriter final
{
  public:
    CBufferWriter() = default;
    CBufferWriter(void* buffer, int capacity) { Attach(buffer, capacity); }

    // FALSE when the entry does not fit, for a negative length, or for null
    // data with a length above 0.
    virtual BOOL Append(DWORD id, int length, const void* data);
    virtual int GetSize() { return m_nSize; }
    virtual int GetCapacity() { return m_nCapacity; }

    // Ignored for a null buffer or a capacity below 4; else zeroes the whole
    // buffer and writes the total 4.
    void Attach(void* buffer, int capacity);

  private:
    char* m_pBuffer = nullptr;
    int m_nSize = 0;
    int m_nCapacity = 0;
};
