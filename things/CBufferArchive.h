// IArchive over a buffer the caller owns.
#pragma once

#include "include/things/IArchive.h"

class CBufferArchive : public IArchive
{
  public:
    CBufferArchive(void* buffer, int length);
    // Over a context or payload: reads only, every write is refused.
    CBufferArchive(const void* buffer, int length);
    virtual ~CBufferArchive() = default;
    CBufferArchive(const CBufferArchive&) = delete;
    CBufferArchive& operator=(const CBufferArchive&) = delete;

    BOOL Write(const void* data, int length) override;
    BOOL Read(void* out, int length) override;
    void* GetCurPtr() override;
    int Seek(int delta) override;
    int SeekTo(int position) override;
    int GetOffset() override { return m_nOffset; }
    int GetLeft() override { return m_nCapacity - m_nOffset; }

    // Takes the buffer only when it is non-null and the length above 0;
    // otherwise the archive stays empty (capacity 0).
    void Attach(void* buffer, int length);

  private:
    int m_nOffset = 0;
    char* m_pBuffer = nullptr;
    int m_nCapacity = 0;
    bool m_bReadOnly = false;
};
