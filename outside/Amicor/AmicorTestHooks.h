// The war-team icons of the stand-in, which tests set: it has no icon table
// of its own.
#pragma once

extern "C" {
// GetIconValue (iconId) gives value from now on.
void AmicorSetIconValue(int iconId, int value);
// Forgets every icon set.
void AmicorClearIcons();
}

typedef void (*PFN_AmicorSetIconValue)(int iconId, int value);
typedef void (*PFN_AmicorClearIcons)();
