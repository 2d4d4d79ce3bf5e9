/*
 * Keeps uid and value pairs in one array whose size is a power of two; a colliding entry takes the
 * next free slot, wrapping at the end. Set doubles the array before it passes half full, so a
 * probe always meets a free slot and ends. Erase closes the gap it makes.
 */
#include "shell/CUidIndex.h"

namespace {
const size_t kFirstCapacity = 2048;
}

CUidIndex::CUidIndex()
{
    Rehash(kFirstCapacity);
}

void CUidIndex::Rehash(size_t capacity)
{
    std::vector<Slot> old(capacity, Slot{0, nullptr});
    old.swap(m_slots);
    m_nMask = capacity - 1;
    // Home keeps only the top bits of a 64-bit product: capacity 2048 halves 11 times, so the
    // shift is 53 and slots run 0 to 2047.
    m_nShift = 64;
    for (size_t c = capacity; c > 1; c >>= 1)
        --m_nShift;
    m_nCount = 0;
    for (const Slot& slot : old)
        if (slot.value)
            Set(slot.uid, slot.value);
}

void CUidIndex::Set(uint64_t uid, void* value)
{
    // At most half full, so probes stay short.
    if ((m_nCount + 1) * 2 > m_slots.size())
        Rehash(m_slots.size() * 2);
    for (size_t i = Home(uid);; i = (i + 1) & m_nMask)
    {
        Slot& slot = m_slots[i];
        if (!slot.value)
        {
            slot = Slot{uid, value};
            ++m_nCount;
            return;
        }
        if (slot.uid == uid)
        {
            slot.value = value;
            return;
        }
    }
}

bool CUidIndex::Erase(uint64_t uid)
{
    size_t hole = Home(uid);
    for (;; hole = (hole + 1) & m_nMask)
    {
        if (!m_slots[hole].value)
            return false;
        if (m_slots[hole].uid == uid)
            break;
    }
    // Pull back every later entry of the run that may sit in the hole.
    for (size_t i = (hole + 1) & m_nMask; m_slots[i].value; i = (i + 1) & m_nMask)
    {
        size_t home = Home(m_slots[i].uid);
        // An entry may move only if the hole is not before its home. With hole 6 and i 8, home 5
        // gives 3 >= 2 and moves; home 7 gives 1 >= 2 and stays.
        if (((i - home) & m_nMask) >= ((i - hole) & m_nMask))
        {
            m_slots[hole] = m_slots[i];
            hole = i;
        }
    }
    m_slots[hole] = Slot{0, nullptr};
    --m_nCount;
    return true;
}

void CUidIndex::Clear()
{
    if (m_nCount == 0)
        return;
    // Emptied first, so that Rehash finds no old entries to carry over.
    m_slots.clear();
    Rehash(kFirstCapacity);
}
