// Medicaments: IGoods and two operations.
#pragma once

#include "include/things/IGoods.h"

struct IMedicamentSub11;

struct IMedicament : IGoods
{
    // The 20 bytes of medicament data; *length = 20.
    virtual const void* GetExtraData(int* length) = 0;
    // The subclass-11 view, null for other medicaments.
    virtual IMedicamentSub11* GetMedicamentExt() = 0;
};

struct IMedicamentSub11
{
    virtual DWORD GetValueA() = 0;
    virtual DWORD GetValueB() = 0;
    virtual BYTE GetKind() = 0;
    virtual BOOL IsSwitchOn() = 0;
};

// The block of a subclass-14 medicament: nine setters, then nine getters.
struct IMedicamentSub14
{
    virtual void SetA(WORD value) = 0;
    virtual void SetB(WORD value) = 0;
    virtual void SetC(BYTE value) = 0;
    virtual void SetD(WORD value) = 0;
    virtual void SetE(DWORD value) = 0;
    virtual void SetI(DWORD value) = 0;
    virtual void SetF(DWORD value, int index) = 0; // index 0-2, others ignored
    virtual void SetG(DWORD value) = 0;
    virtual void SetH(DWORD value) = 0;
    virtual WORD GetA() = 0;
    virtual WORD GetB() = 0;
    virtual BYTE GetC() = 0;
    virtual WORD GetD() = 0;
    virtual DWORD GetE() = 0;
    virtual DWORD GetI() = 0;
    virtual DWORD GetF(int index) = 0; // 0 outside 0-2
    virtual DWORD GetG() = 0;
    virtual DWORD GetH() = 0;
};
