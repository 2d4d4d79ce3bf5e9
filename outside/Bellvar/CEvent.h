// The event handed to every listener of one fire call; lives on the caller's stack.
#pragma once

#include "outside/Bellvar/IEvent.h"

class CEvent final : public IEvent
{
  public:
    CEvent(WORD message, BYTE srcType, void* source, const void* data, int length)
        : m_message(message), m_srcType(srcType), m_pSource(source), m_pData(data), m_nLength(length)
    {
    }

    // The source type in the high word catches listeners that forget to mask.
    DWORD GetMsgID() override { return static_cast<DWORD>(m_srcType) << 16 | m_message; }
    void* GetSource() override { return m_pSource; }
    const void* GetData(int* length) override
    {
        if (length)
            *length = m_nLength;
        return m_pData;
    }

  private:
    WORD m_message;
    BYTE m_srcType;
    void* m_pSource;
    const void* m_pData;
    int m_nLength;
};
