// The pets of the player's own hero (part 28; monsters get the same class):
// the pet list with one record per pet, the pet that is out and the one
// selected, the out pet's life countdown, the call-out, call-back and select
// requests to the server, and one equipment holder per pet.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Tickrow/ITimerSink.h"
#include "include/things/IPetPart.h"
#include "include/things/SPET_DATA.h"
#include "include/things/ThingPartIds.h"

#include <map>
#include <vector>

class CPetPart_Equip;

class CCreaturePart_Pet final : public IPetPart, public IActionSink, public ITimerSink
{
  public:
    static constexpr DWORD kLifeTimer = 0;
    static constexpr DWORD kLifeInterval = 480000;
    // Equipment entries the pet list has room for.
    static constexpr int kEquipEntries = 6;

    CCreaturePart_Pet() = default;
    CCreaturePart_Pet(const CCreaturePart_Pet&) = delete;
    CCreaturePart_Pet& operator=(const CCreaturePart_Pet&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override { return THINGPART_PET; }
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char*, int*) override { return TRUE; }
    BOOL GetContextB(char*, int*) override { return TRUE; }
    BOOL GetContextC(char*, int*) override { return TRUE; }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

    BOOL IsPetListReady() override { return m_bListReady; }
    SPET_DATA* FindPet(const SGUID* petId) override;
    std::vector<SGUID>& GetPetList() override { return m_PetIDs; }
    const SGUID* GetCurPetID() override { return &m_CurPetID; }
    ULONGLONG GetCurPetUID() override { return m_qwCurPetUID; }
    int CallOutPet(const SGUID* petId) override;
    BOOL CallBackPet(const SGUID* petId) override;
    ULONGLONG GetOwnerUID() override { return m_qwOwnerUID; }
    int GetPetSlotNum() override;
    BOOL RequestPetOp11(const SGUID* petId) override;
    BOOL SelectPet(const SGUID* petId) override;
    const SGUID* GetSelectedPetID() override { return &m_SelectedPetID; }
    IContainer* GetPetEquipContainer(SGUID petId) override;
    virtual ~CCreaturePart_Pet() = default;

    void OnAction(IEvent* event) override;
    void OnTimer(DWORD timerId) override;

  private:
    struct GuidLess
    {
        bool operator()(const SGUID& a, const SGUID& b) const { return a.IsLess(b) != FALSE; }
    };

    void OnPetList(const BYTE* data, int length);
    void OnUIDs(const BYTE* data);
    void OnPetBack(const BYTE* data);
    void OnPetRecord(const BYTE* data);
    void RefreshTitle(const SPET_DATA& stored, const SPET_DATA& fresh);
    void ReleaseHolders();
    void FireChanged(BYTE what);
    void FireRecordChanged(const SGUID& petId);
    void SendPetRequest(BYTE sub, const SGUID& petId);

    IThing* m_pMaster = nullptr;
    std::vector<SGUID> m_PetIDs;
    std::vector<SPET_DATA> m_Pets;
    SGUID m_CurPetID;
    SGUID m_LastFoundID;
    BOOL m_bListReady = FALSE;
    ULONGLONG m_qwOwnerUID = ~0ULL;
    ULONGLONG m_qwCurPetUID = ~0ULL;
    BYTE m_bySlotNum = 0;
    SGUID m_SelectedPetID;
    BOOL m_bRequestPending = FALSE;
    // The equipment holders of this part's pets: they live from the pet list
    // that made them to the next one, or to the part's release.
    std::map<SGUID, CPetPart_Equip*, GuidLess> m_Holders;
};
