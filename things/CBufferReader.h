// Reads a block buffer written by CBufferWriter. Nothing is ever read past
// the total length; an entry that would run past it ends the reading.
#pragma once

#include "platform/include/windows.h"

class CBufferReader final
{
  public:
    CBufferReader() = default;

    // FALSE (and no buffer) for a null buffer, a length below 4, or a total
    // length other than length.
    virtual BOOL Attach(const void* buffer, int length);
    // The entry's id (0 without a buffer or at the end). Copies its n bytes
    // to out when n is non-zero and fits in *length, sets *length to n and
    // steps over the entry in every case.
    virtual DWORD ReadNext(void* out, int* length);
    virtual void Rewind() { m_nPosition = 4; }
    virtual BOOL IsEnd() { return m_nPosition >= m_nTotal; }

  private:
    const char* m_pBuffer = nullptr;
    int m_nPosition = 0;
    int m_nTotal = 0;
};
