// The second interface of the friend library.
#pragma once

struct IFriendSystem2
{
    virtual void Release() = 0;
};
