// The third interface of the friend library.
#pragma once

struct IFriendSystem3
{
    virtual void Release() = 0;
};
