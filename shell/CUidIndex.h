// Uid -> value by open addressing (linear probing, backward-shift removal): a
// probe is one multiply and, mostly, one cache line. Values are non-null; a
// null value marks a free slot, so every uid, 0 included, can be a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CUidIndex
{
  public:
    CUidIndex();

    void* Find(uint64_t uid) const
    {
        for (size_t i = Home(uid);; i = (i + 1) & m_nMask)
        {
            const Slot& slot = m_slots[i];
            if (!slot.value)
                return nullptr;
            if (slot.uid == uid)
                return slot.value;
        }
    }
    // Asks for the uid's slot ahead of a Find or Erase of it.
    void Prefetch(uint64_t uid) const { __builtin_prefetch(&m_slots[Home(uid)]); }
    // Stores or replaces the uid's value.
    void Set(uint64_t uid, void* value);
    // Whether the uid was there.
    bool Erase(uint64_t uid);
    void Clear();
    size_t Size() const { return m_nCount; }

  private:
    struct Slot
    {
        uint64_t uid;
        void* value;
    };
    // Uids come in runs and strides: mix every bit into the top ones first.
    size_t Home(uint64_t uid) const
    {
        uid ^= uid >> 33;
        uid *= 0xFF51AFD7ED558CCDull;
        uid ^= uid >> 29;
        return static_cast<size_t>((uid * 0x9E3779B97F4A7C15ull) >> m_nShift);
    }
    void Rehash(size_t capacity);

    std::vector<Slot> m_slots;
    size_t m_nMask = 0;
    unsigned m_nShift = 0;
    size_t m_nCount = 0;
};
