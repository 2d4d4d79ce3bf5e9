// Another player's guardian (part 33): the client keeps nothing of it. The
// part subscribes nothing, so its listeners are never called.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/IThingPart.h"
#include "include/things/ThingPartIds.h"

struct IContainer;

class CActorPart_Edumon final : public IThingPart, public IActionSink, public IVoteSink, public IResponseSink
{
  public:
    CActorPart_Edumon() = default;
    CActorPart_Edumon(const CActorPart_Edumon&) = delete;
    CActorPart_Edumon& operator=(const CActorPart_Edumon&) = delete;

    BOOL Create(IThing*, const char*, int) override { return TRUE; }
    void Release() override
    {
        OnRelease();
        delete this;
    }
    DWORD GetPartID() override { return THINGPART_EDUMON; }
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char*, int* length) override { return NoContext(length); }
    BOOL GetContextB(char*, int* length) override { return NoContext(length); }
    BOOL GetContextC(char*, int* length) override { return NoContext(length); }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }
    virtual ~CActorPart_Edumon() = default;

    void OnAction(IEvent*) override {}
    BOOL OnVote(IEvent*) override { return TRUE; }
    void OnResponse(IEvent*) override {}

  private:
    static BOOL NoContext(int* length)
    {
        if (length)
            *length = 0;
        return FALSE;
    }

    // Null for good: nothing sets them.
    IThing* m_pMaster = nullptr;
    IContainer* m_pContainer = nullptr;
};
