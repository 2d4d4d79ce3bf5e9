// What every part shares over its part interface: its id and master, contexts
// it neither takes nor gives, and no notices. A part writes its own Create
// and Release and what its interface adds; a part that answers one of these
// otherwise overrides it. GetContextA/B/C give a length of 0 and answer
// NoContextAnswer.
#pragma once

#include "include/things/IThingPart.h"

template <class Interface, BOOL NoContextAnswer = FALSE> class CThingPartOf : public Interface
{
  public:
    explicit CThingPartOf(DWORD partId) : m_dwPartID(partId) {}
    virtual ~CThingPartOf() = default;
    CThingPartOf(const CThingPartOf&) = delete;
    CThingPartOf& operator=(const CThingPartOf&) = delete;

    DWORD GetPartID() override { return m_dwPartID; }
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char*, int* length) override { return NoContext(length); }
    BOOL GetContextB(char*, int* length) override { return NoContext(length); }
    BOOL GetContextC(char*, int* length) override { return NoContext(length); }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

  protected:
    // Keeps the master; TRUE when there is one.
    BOOL KeepMaster(IThing* master)
    {
        m_pMaster = master;
        return master ? TRUE : FALSE;
    }

    IThing* m_pMaster = nullptr;

  private:
    static BOOL NoContext(int* length)
    {
        if (length)
            *length = 0;
        return NoContextAnswer;
    }

    DWORD m_dwPartID;
};
