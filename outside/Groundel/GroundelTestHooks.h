// A look at the views of the stand-in, for tests: the latest 256 calls a view
// received, in order, and what it holds now. Every view passed must be one this library
// made and that is still alive; an unknown view gives FALSE or -1.
#pragma once

#include "platform/include/windows.h"

#include <cstdint>

struct IMapItemView;

// Which operation a logged call was.
enum GROUNDEL_CALL
{
    GROUNDEL_COMMAND = 0,
    GROUNDEL_SET_THING = 5,
    GROUNDEL_GET_TILE = 13,
    GROUNDEL_SET_MARK = 14,
    GROUNDEL_ADD_FLAG = 27,
    GROUNDEL_REMOVE_FLAG = 28,
    GROUNDEL_SET_ACTOR = 37,
};

struct SGroundelCall
{
    int slot;      // GROUNDEL_CALL
    int command;   // Command's command; 0 for the other slots
    intptr_t arg;  // Command's arg, the flag mask, the colour or the pointer given
    intptr_t data; // Command's data pointer as given
    // Command 1: the value data pointed to, read with the property's width
    // (two ints x | y << 32 for 2; 16 bits for the colour properties; a
    // pointer for 4 on type 33; an int otherwise). Commands 11 and 25: the
    // pair x | y << 32. 0 otherwise.
    long long value;
    char text[64]; // Command 1 of a text property, commands 31 and 43: the text, cut at 63 bytes
};

struct SGroundelViewInfo
{
    int type;
    unsigned char context[16];
    int contextLength; // as given
    void* thing;       // from SetThing
    DWORD flags;
    DWORD markColour;
    int x, y; // property 2, or the last placement
};

extern "C" {
BOOL GroundelViewInfo(IMapItemView* view, SGroundelViewInfo* info);
// Copies at most capacity of the kept calls, oldest first, and returns how many are kept.
int GroundelViewCalls(IMapItemView* view, SGroundelCall* out, int capacity);
// Views made and not yet released.
int GroundelLiveViews();
// The next count CreateView calls fail (give null).
void GroundelFailViews(int count);
}

typedef BOOL (*PFN_GroundelViewInfo)(IMapItemView* view, SGroundelViewInfo* info);
typedef int (*PFN_GroundelViewCalls)(IMapItemView* view, SGroundelCall* out, int capacity);
typedef int (*PFN_GroundelLiveViews)();
typedef void (*PFN_GroundelFailViews)(int count);
