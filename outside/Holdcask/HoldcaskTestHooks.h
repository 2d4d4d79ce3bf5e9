// What a test may do to the containers of this library in the server's
// place, and see of them. Every IContainer passed must be one this library
// made and that is still alive.
#pragma once

#include "platform/include/windows.h"

struct IContainer;
struct IContainerManager;
struct SCONTAINER_CREATE_CONTEXT;

// Places 0 to HOLDCASK_MAX_PLACES - 1 exist.
constexpr int HOLDCASK_MAX_PLACES = 256;

struct HoldcaskGoods
{
    int place;
    DWORD uidLow;
    DWORD uidHigh;
    int goodsId;
    int number;
    int filterValue;
    char name[32]; // copied up to its first zero or 31 bytes
};

// Copies at most capacity live containers of the manager, in the order they
// were made, into out and returns how many there are; out may be null when
// capacity is 0.
typedef int (*PFN_HoldcaskListContainers)(IContainerManager* manager, IContainer** out, int capacity);
// Containers of every manager made and not yet ended.
typedef int (*PFN_HoldcaskLiveContainers)();
// Puts the goods at their place without a vote, replacing what was there;
// FALSE for a place outside 0..HOLDCASK_MAX_PLACES - 1 or null goods.
typedef BOOL (*PFN_HoldcaskPutGoods)(IContainer* container, const HoldcaskGoods* goods);
// Empties the place; FALSE when it held nothing.
typedef BOOL (*PFN_HoldcaskTakeGoods)(IContainer* container, int place);
// Offers the goods as the server would: the vote of IContainer.h with that
// message, then the goods are put. FALSE when refused, inactive or out of range.
// The vote's data: the container's type, its id, the uid, the place, the number.
typedef BOOL (*PFN_HoldcaskOfferGoods)(IContainer* container, WORD message, const HoldcaskGoods* goods);
typedef void (*PFN_HoldcaskSetFlag)(IContainer* container, int flag);
// The bits of a filter value that CheckGoods refuses.
typedef void (*PFN_HoldcaskSetRefusedBits)(IContainer* container, int bits);
typedef BOOL (*PFN_HoldcaskIsActive)(IContainer* container);
// The context the container was created with; FALSE for null.
typedef BOOL (*PFN_HoldcaskCreateContext)(IContainer* container, SCONTAINER_CREATE_CONTEXT* context);
// Containers of every manager that were released while still active.
typedef int (*PFN_HoldcaskEndedActive)();
