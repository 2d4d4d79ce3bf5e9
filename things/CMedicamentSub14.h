// A subclass-14 medicament: a 35-byte block after the medicament context,
// 76 bytes in all.
#pragma once

#include "things/CMedicament.h"

// The accessors work directly on the block that OnGetPublicContext writes out, so a value set here
// appears in the next context handed out, and a newly accepted context replaces every one of them.
class CMedicamentSub14 final : public CMedicament, public IMedicamentSub14
{
  public:
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void* buffer, int* length) override;
    void* QueryGoodsInterface(DWORD interfaceId) override;

    void SetA(WORD value) override { m_Block.a = value; }
    void SetB(WORD value) override { m_Block.b = value; }
    void SetC(BYTE value) override { m_Block.c = value; }
    void SetD(WORD value) override { m_Block.d = value; }
    void SetE(DWORD value) override { m_Block.e = value; }
    void SetI(DWORD value) override { m_Block.i = value; }
    void SetF(DWORD value, int index) override
    {
        // An index outside 0 to 2 is ignored, which keeps the write inside the array.
        if (index >= 0 && index < 3)
            m_Block.f[index] = value;
    }
    void SetG(DWORD value) override { m_Block.g = value; }
    void SetH(DWORD value) override { m_Block.h = value; }
    WORD GetA() override { return m_Block.a; }
    WORD GetB() override { return m_Block.b; }
    BYTE GetC() override { return m_Block.c; }
    WORD GetD() override { return m_Block.d; }
    DWORD GetE() override { return m_Block.e; }
    DWORD GetI() override { return m_Block.i; }
    // An index out of range reads as 0, which a caller cannot tell from a stored 0.
    DWORD GetF(int index) override { return index >= 0 && index < 3 ? m_Block.f[index] : 0; }
    DWORD GetG() override { return m_Block.g; }
    DWORD GetH() override { return m_Block.h; }
    ~CMedicamentSub14() override = default;

  private:
    // Zeroed so that the getters have defined values before the first context arrives.
    SMEDICAMENT_SUB14_BLOCK m_Block = {};
};
