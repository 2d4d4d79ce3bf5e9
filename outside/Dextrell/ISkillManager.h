// The skill manager. Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

#include <cstddef>

class IGlobal;
struct IThingPart;

// One level of a skill as its record hands it out: the description text
// starts 516 bytes in.
struct SSKILL_LEVEL_ENTRY
{
    BYTE reserved[516];
    char szText[256]; // zero-terminated
};
static_assert(offsetof(SSKILL_LEVEL_ENTRY, szText) == 516);

// A skill's record.
struct ISkillRecord
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    // Slot 6. The entry of that level; null for a level the skill lacks.
    virtual const SSKILL_LEVEL_ENTRY* GetLevelEntry(int level) = 0;

  protected:
    ~ISkillRecord() = default;
};

struct ISkillManager
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Release() = 0;
    // A new skill part (THINGPART_SKILL), used without
    // IThingPart::Create (it then has no master); the caller ends it with Release.
    virtual IThingPart* CreatePart() = 0;
    // Slot 13 (chosen). The index of the skill that training level teaches; -1 for none.
    virtual int GetSkillIndex(int trainLevel) = 0;
    // Slot 14 (chosen). The record of the skill at that index; null for none.
    virtual ISkillRecord* GetSkillRecord(int index) = 0;
    // Slot 15 (chosen). The record of a skill for the view's animations; kind
    // names the record (16: the animation's). Null for a skill it does not know.
    virtual const void* GetSkillData(DWORD /*skillId*/, int /*kind*/) { return nullptr; }
};

// Writes the new manager into *out; version must be 1.
typedef BOOL (*PFN_CreateSkillManager)(DWORD version, ISkillManager** out, IGlobal* hub);
