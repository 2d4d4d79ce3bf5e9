// One pet title of PetTitle.cse; the world-thing library reads it at this layout.
#pragma once

struct SPET_TITLE
{
    int nTitleID;     // column 0
    char szTitle[12]; // column 1, copied with a limit of 10: at most 9 bytes
};
static_assert(sizeof(SPET_TITLE) == 16, "pet title layout");
