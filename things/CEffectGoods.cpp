/*
 * Holds the untemplated work behind CEffectGoods: metasoul lookup, making and releasing the ten
 * effects, and writing an item's context with its metasoul's behind it. The callers own the effect
 * array and the context, which these functions change in place.
 */
#include "things/CEffectGoods.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "include/things/IMetasoul.h"
#include "things/CMetasoulManager.h"
#include "things/GoodsTypes.h"

#include <cstring>

namespace goods {
IMetasoul* FindMetasoul(const int* metasoulId)
{
    return g_MetasoulManager.Find(metasoulId);
}

void CreateEffects(IEffectFactory* factory, const void* ids, IEffect** effects, const char* name)
{
    for (int i = 0; i < 10; ++i)
    {
        WORD id = 0;
        // Copied bytewise because an id in a packed context may be unaligned.
        memcpy(&id, static_cast<const BYTE*>(ids) + i * sizeof id, sizeof id);
        if (id && !factory->CreateEffect(id, &effects[i]))
        {
            effects[i] = nullptr;
            TraceEffectFailure(id, name);
        }
    }
}

void ReleaseEffects(IEffect** effects)
{
    for (int i = 0; i < 10; ++i)
    {
        if (effects[i])
            effects[i]->Release();
        // Cleared so that a second call releases nothing twice.
        effects[i] = nullptr;
    }
}

BOOL WriteContextWithMetasoul(void* buffer, int* length, void* context, int size, BYTE* metasoulFlags,
                              int offset, IMetasoul* metasoul)
{
    if (!buffer || !length || *length < size)
        return FALSE;
    if (metasoul && *length - offset < METASOUL_CONTEXT_SIZE)
        return FALSE;
    // Set before the copy below, so that the written bytes carry the flag too.
    if (metasoul)
        *metasoulFlags |= GOODS_METASOUL_FOLLOWS;
    int capacity = *length;
    WriteGoodsBytes(buffer, capacity, 0, context, size);
    *length = size;
    int n = METASOUL_CONTEXT_SIZE;
    // If the metasoul gives no context, the length stays at size.
    if (metasoul && metasoul->GetContext(static_cast<char*>(buffer) + offset, &n))
        *length = offset + n;
    return TRUE;
}
} // namespace goods
