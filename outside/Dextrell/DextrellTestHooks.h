// The skills of the stand-in, which tests set: the stand-in has no skill
// table of its own.
#pragma once

#include "platform/include/windows.h"

extern "C" {
// Training level trainLevel teaches the skill at index, every skill part
// has learnt it to level, and the skill's entry of that level carries the
// text (cut at 255 bytes). A later call for the same index replaces it.
void DextrellSetTrainSkill(int trainLevel, int index, int level, const char* text);
// Forgets every skill set and the count of calls.
void DextrellClearSkills();
// GetSkillIndex and GetSkillRecord calls of every manager since the last clear.
int DextrellSkillCalls();
}

typedef void (*PFN_DextrellSetTrainSkill)(int trainLevel, int index, int level, const char* text);
typedef void (*PFN_DextrellClearSkills)();
typedef int (*PFN_DextrellSkillCalls)();
