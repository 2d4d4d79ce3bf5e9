/*
 * Answers goods questions by walking the part's container through PartHasGoods and PartGoodsNum; a
 * part built as not counted finds nothing whatever its container holds, and the Ex forms differ
 * only in passing TRUE.
 */
#include "things/CContainerPart.h"
#include "things/PartContainers.h"

BOOL CContainerPart::HasGoods(int goodsId, unsigned n)
{
    return m_bCounted ? PartHasGoods(m_pContainer, goodsId, n, FALSE) : FALSE;
}

int CContainerPart::GetGoodsNum(int goodsId)
{
    return m_bCounted ? PartGoodsNum(m_pContainer, goodsId, FALSE) : 0;
}

BOOL CContainerPart::HasGoodsEx(int goodsId, unsigned n)
{
    return m_bCounted ? PartHasGoods(m_pContainer, goodsId, n, TRUE) : FALSE;
}

int CContainerPart::GetGoodsNumEx(int goodsId)
{
    return m_bCounted ? PartGoodsNum(m_pContainer, goodsId, TRUE) : 0;
}
