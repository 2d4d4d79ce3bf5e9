/*
 * Extends the medicament context with a second block placed directly behind the head. The length
 * is checked before either part is read, so a context of the wrong size leaves both unchanged.
 */
#include "things/CMedicamentSub14.h"

namespace {
const int kHeadSize = sizeof(SMEDICAMENT_PROPERTY);
const int kContextSize = kHeadSize + sizeof(SMEDICAMENT_SUB14_BLOCK);
} // namespace

BOOL CMedicamentSub14::OnSetPrivateContext(const void* context, int length)
{
    if (!context || length != kContextSize)
        return FALSE;
    ReadGoodsBytes(context, length, 0, &m_Context, kHeadSize);
    // The block starts where the head ends: with a 41-byte head it fills bytes 41 to 75.
    ReadGoodsBytes(context, length, kHeadSize, &m_Block, sizeof m_Block);
    return TRUE;
}

BOOL CMedicamentSub14::OnSetPublicContext(const void* context, int length)
{
    return CMedicamentSub14::OnSetPrivateContext(context, length);
}

BOOL CMedicamentSub14::OnGetPublicContext(void* buffer, int* length)
{
    if (!buffer || !length || *length < kContextSize)
        return FALSE;
    WriteGoodsBytes(buffer, *length, 0, &m_Context, kHeadSize);
    WriteGoodsBytes(buffer, *length, kHeadSize, &m_Block, sizeof m_Block);
    *length = kContextSize;
    return TRUE;
}

void* CMedicamentSub14::QueryGoodsInterface(DWORD interfaceId)
{
    // The cast selects the IMedicamentSub14 base, whose address differs from that of the object's
    // goods base.
    if (interfaceId == GOODS_IFACE_MEDICAMENT_SUB14)
        return static_cast<IMedicamentSub14*>(this);
    return CMedicament::QueryGoodsInterface(interfaceId);
}
