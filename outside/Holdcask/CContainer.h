// A container and its entries (see IContainer.h for the rules).
#pragma once

#include "outside/Holdcask/HoldcaskTestHooks.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Holdcask/IContainerGoods.h"
#include "include/things/SCONTAINER_CREATE_CONTEXT.h"

#include <memory>
#include <vector>

class CContainerManager;

// Wraps its own copy of the goods, so the caller's struct may go away after Put. The container
// owns the entry and destroys it on Take, on a Put to the same place or with itself, which ends
// pointers got from GetGoods and GetName.
class CContainerEntry final : public IContainerGoods
{
  public:
    explicit CContainerEntry(const HoldcaskGoods& goods);
    ~CContainerEntry() = default;

    ULONGLONG GetUID() override { return static_cast<ULONGLONG>(m_Goods.uidHigh) << 32 | m_Goods.uidLow; }
    int GetNumber() override { return m_Goods.number; }
    int GetGoodsID() override { return m_Goods.goodsId; }
    int GetFilterValue() override { return m_Goods.filterValue; }
    const char* GetName() override { return m_Goods.name; }

  private:
    HoldcaskGoods m_Goods;
};

class CContainer final : public IContainer
{
  public:
    CContainer(CContainerManager* manager, const SCONTAINER_CREATE_CONTEXT& context);
    ~CContainer();
    CContainer(const CContainer&) = delete;
    CContainer& operator=(const CContainer&) = delete;

    void Release() override;
    DWORD GetID() override { return m_Context.dwContainerID; }
    void Activate() override { m_bActive = true; }
    void Deactivate() override { m_bActive = false; }
    // Counts places, not goods: empty ones are included and Take does not lower it, so callers
    // going through the indexes must expect null from GetGoods.
    int GetCount() override { return static_cast<int>(m_Places.size()); }
    BOOL HoldsGoods(DWORD uidLow, DWORD uidHigh) override;
    IContainerGoods* GetGoods(int index) override;
    BOOL CheckGoods(IContainerGoods* entry, int value) override;
    int GetFlag() override { return m_nFlag; }

    // The test hooks of HoldcaskTestHooks.h.
    BOOL Put(const HoldcaskGoods& goods);
    BOOL Take(int place);
    BOOL Offer(WORD message, const HoldcaskGoods& goods);
    void SetFlag(int flag) { m_nFlag = flag; }
    void SetRefusedBits(int bits) { m_nRefusedBits = bits; }
    bool IsActive() const { return m_bActive; }
    const SCONTAINER_CREATE_CONTEXT& Context() const { return m_Context; }
    // Counts containers released while still active; a Deactivate before Release keeps one out of
    // it.
    static int EndedActiveCount();
    // The manager ends it without being told back.
    void Detach() { m_pManager = nullptr; }
    // Containers of every manager, made and not yet ended.
    static int LiveCount();

  private:
    // Not owned; null after Detach, when Release skips Forget and Offer skips the vote.
    CContainerManager* m_pManager;
    SCONTAINER_CREATE_CONTEXT m_Context;
    bool m_bActive = false;
    int m_nFlag = 0;
    // CheckGoods refuses a value sharing any bit with this mask: with 6, value 4 is refused and 1
    // passes. 0 refuses none.
    int m_nRefusedBits = 0;
    // The index is the place number, and a null pointer marks an empty place.
    std::vector<std::unique_ptr<CContainerEntry>> m_Places;
};
