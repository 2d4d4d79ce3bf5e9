// The part a creature receives from a stand-in library: it keeps its master
// and listens to nothing. Each library counts its live parts for tests. A
// library whose part has operations of its own derives from the template over
// its part interface.
#pragma once

#include "include/things/IThingPart.h"

#include <atomic>

template <class Interface> class CStandInPartOf : public Interface
{
  public:
    CStandInPartOf(DWORD partId, std::atomic<int>& live) : m_dwPartID(partId), m_live(live) { ++m_live; }
    virtual ~CStandInPartOf() { --m_live; }
    CStandInPartOf(const CStandInPartOf&) = delete;
    CStandInPartOf& operator=(const CStandInPartOf&) = delete;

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

using CStandInPart = CStandInPartOf<IThingPart>;
