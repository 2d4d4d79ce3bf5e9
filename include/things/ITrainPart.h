// The training part of a player (part 26): the training parameters and level
// the server last sent. Slots 11-19 after IThingPart.
#pragma once

#include "include/things/IThingPart.h"

struct ITrainPart : IThingPart
{
    // 1 while training runs.
    virtual int IsTrainFlag() = 0;
    virtual DWORD GetTrainParam3() = 0;
    virtual DWORD GetTrainParam1() = 0;
    virtual DWORD GetTrainParam4() = 0;
    virtual BOOL TrainReserved15() = 0;
    virtual BOOL TrainReserved16() = 0;
    virtual DWORD GetTrainLevel() = 0;
    virtual BOOL TrainReserved18(int value) = 0;
    // The skill library's text for the training level; empty when there is none.
    virtual const char* GetTrainLevelText() = 0;

  protected:
    ~ITrainPart() = default;
};
