// The client world with its thing table, embedded in the hub.
#pragma once

class CClientWorld
{
public:
    CClientWorld() = default;
    virtual ~CClientWorld() = default;
};
