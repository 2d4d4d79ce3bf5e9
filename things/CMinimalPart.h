// The least part a creator can attach: it keeps its master and id, hears
// nothing and holds nothing. The parts that are not built yet derive from it.
#pragma once

#include "include/things/IThingPart.h"
#include "include/things/ThingPartIds.h"

class CMinimalPart : public IThingPart
{
  public:
    explicit CMinimalPart(DWORD partId) : m_dwPartID(partId) {}
    virtual ~CMinimalPart() = default;
    CMinimalPart(const CMinimalPart&) = delete;
    CMinimalPart& operator=(const CMinimalPart&) = delete;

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
    IThing* m_pMaster = nullptr;
};
