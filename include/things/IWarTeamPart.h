// The war-team part of a player (part 31): the war team the server last
// named, shown as the player's head title. Slots 11-16 after IThingPart.
#pragma once

#include "include/things/IThingPart.h"

struct IWarTeamPart : IThingPart
{
    // 0 when the player has no war team.
    virtual DWORD GetWarTeamID() = 0;
    virtual BOOL HasWarTeam() = 0;
    // At most 32 characters.
    virtual const char* GetWarTeamName() = 0;
    virtual void RefreshWarTeamView() = 0;
    virtual int GetWarTeamValue() = 0;
    // -1 until the server names one.
    virtual int GetWarTeamIcon() = 0;

  protected:
    ~IWarTeamPart() = default;
};
