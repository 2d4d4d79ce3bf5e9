// The family part of a player (part 25): the family the server last named,
// its members and flag. Slots 11-18 after IThingPart.
#pragma once

#include "include/things/IThingPart.h"

struct IFamilyPart : IThingPart
{
    // The second id; -1 when there is none.
    virtual DWORD GetFamilySubID() = 0;
    virtual BOOL HasFamilySubID() = 0;
    virtual DWORD GetFamilyID() = 0;
    // At most 32 characters; empty until the server names the family.
    virtual const char* GetFamilyName() = 0;
    // Puts the family name on the master's map-item view when the flag asks for it.
    virtual void ShowFamilyName() = 0;
    virtual BOOL IsFamilyMember(DWORD memberId) = 0;
    virtual int GetFamilyMemberNum() = 0;
    virtual int GetFamilyFlag() = 0;

  protected:
    ~IFamilyPart() = default;
};
