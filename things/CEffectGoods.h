// What equipment and warrants share over CContextGoods: ten effects made from
// the context's effect ids, and the metasoul the item may hold, by id.
// Nothing here takes a slot of its own: the class's own virtuals keep
// theirs after its interface.
#pragma once

#include "things/CContextGoods.h"

struct IEffect;
struct IEffectFactory;
struct IMetasoul;

namespace goods {
IMetasoul* FindMetasoul(const int* metasoulId);
// The factory's effect of each non-zero id of the ten WORDs at ids (a packed
// context field); one it refuses stays null and is traced for name.
void CreateEffects(IEffectFactory* factory, const void* ids, IEffect** effects, const char* name);
// Releases and forgets every effect of the ten.
void ReleaseEffects(IEffect** effects);
// The context's size bytes into the buffer, then the held metasoul's context
// at offset when there is one (its flag set in the context first); FALSE,
// with nothing written, for a buffer shorter than size or too short for the
// metasoul.
BOOL WriteContextWithMetasoul(void* buffer, int* length, void* context, int size, BYTE* metasoulFlags,
                              int offset, IMetasoul* metasoul);
} // namespace goods

template <class TInterface, class TContext> class CEffectGoods : public CContextGoods<TInterface, TContext>
{
  public:
    IMetasoul* GetMetasoul() override
    {
        return m_nMetasoulID ? goods::FindMetasoul(&m_nMetasoulID) : nullptr;
    }
    BOOL SetMetasoulID(const int* id) override
    {
        if (!id)
            return FALSE;
        m_nMetasoulID = *id;
        return TRUE;
    }
    IEffect* GetEffect(int index) override
    {
        return index >= 0 && index < kEffects ? m_pEffects[index] : nullptr;
    }

  protected:
    static constexpr int kEffects = 10;

    // The end in the world shared by both: out of the thing table, and the
    // metasoul goes with the item while the item still holds it.
    void LeaveWorld()
    {
        goods::RemoveFromThingTable(this->Self(), this->GetName());
        goods::DropMetasoul(m_nMetasoulID, this->m_Uid);
    }

    IEffect* m_pEffects[kEffects] = {};
    int m_nMetasoulID = 0;
};
