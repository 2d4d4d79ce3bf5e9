// The holder of one pet's equipment container (type 13): it makes the
// container the server named in the pet list, guards what goes into it
// (inner elixirs at places 0-4, soul vessels at 5-12) and releases it with
// the goods in it.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/config/SNEIDAN_BASE.h"
#include "include/things/SGUID.h"

struct IContainer;
struct IThing;

class CPetPart_Equip final : public IVoteSink, public IResponseSink, public IActionSink
{
  public:
    static constexpr int kInscriptionBytes = 22;

    CPetPart_Equip() = default;
    CPetPart_Equip(const CPetPart_Equip&) = delete;
    CPetPart_Equip& operator=(const CPetPart_Equip&) = delete;

    BOOL Init(const SGUID& petId, IThing* master, DWORD containerId);
    BOOL Create(DWORD containerId);

    BOOL OnVote(IEvent* event) override;
    virtual void Release();
    virtual IThing* GetMaster() { return m_pMaster; }
    virtual BOOL OnReleased() { return TRUE; }
    virtual IContainer* GetContainer() { return m_pContainer; }
    virtual ~CPetPart_Equip() = default;

    void OnResponse(IEvent*) override {}
    void OnAction(IEvent*) override {}

    const SGUID& GetPetID() const { return m_PetID; }
    SNEIDAN_BASE* GetNeiDanBase() { return &m_NeiDanBase[0]; }
    // The main inner elixir's inscription block, copied by the race check.
    BYTE* GetInscriptionArea() { return m_Area; }

  private:
    SGUID m_PetID;
    IThing* m_pMaster = nullptr;
    IContainer* m_pContainer = nullptr;
    int m_nReserved = 0;
    SNEIDAN_BASE m_NeiDanBase[5] = {};
    BYTE m_Area[110] = {};
};
