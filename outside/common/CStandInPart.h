// The part a creature receives from a stand-in library: it keeps its master
// and listens to nothing. Each library counts its live parts for tests.
#pragma once

#include "include/things/IThingPart.h"

#include <atomic>

class CStandInPart final : public IThingPart
{
  public:
    CStandInPart(DWORD partId, std::atomic<int>& live) : m_dwPartID(partId), m_live(live) { ++m_live; }
    ~CStandInPart() { --m_live; }
    CStandInPart(const CStandInPart&) = delete;
    CStandInPart& operator=(const CStandInPart&) = delete;

    BOOL Create(IThing* master, const char*, int) override
    {
        m_pMaster = master;
        return master ? TRUE : FALSE;
    }
    void Release() override { delete this; }
    DWORD GetPartID() override { return m_dwPartID; }
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char*, int* length) override { return NoContext(length); }
    BOOL GetContextB(char*, int* length) override { return NoContext(length); }
    BOOL GetContextC(char*, int* length) override { return NoContext(length); }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

  private:
    static BOOL NoContext(int* length)
    {
        if (length)
            *length = 0;
        return FALSE;
    }

    DWORD m_dwPartID;
    std::atomic<int>& m_live;
    IThing* m_pMaster = nullptr;
};
