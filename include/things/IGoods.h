// Every goods class: slots 23-32 after IMapThing.
#pragma once

#include "include/things/IMapThing.h"

struct IMetasoul;

struct IGoods : IMapThing
{
    virtual DWORD GetGoodsID() = 0;
    virtual const char* GetName() = 0;
    // Unknown ids are traced and give 0 (GetStrProp: an empty text).
    virtual int GetPropNum(DWORD id) = 0;
    virtual const char* GetStrProp(DWORD id) = 0;
    virtual int GetNumber() = 0;
    virtual int GetGoodsParam() = 0;
    // TRUE when every bit of mask is set in the context flags.
    virtual BOOL TestFlags(DWORD mask) = 0;
    virtual IMetasoul* GetMetasoul() = 0;
    virtual BOOL SetMetasoulID(const int* id) = 0;
    // The item itself for the id of its kind (GOODS_IFACE), else null. "The
    // item" is its IGoods pointer, except where the class names another view.
    virtual void* QueryGoodsInterface(DWORD interfaceId) = 0;
};
