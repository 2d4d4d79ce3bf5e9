// What the creature action listeners share: the event's source as the thing
// or creature it is, its payload read through bounds, the hero, and the tips
// the hero shows.
#pragma once

#include "platform/include/windows.h"

#include <cstring>

struct IEvent;
struct IThing;
struct ICreature;
struct IMapItemView;

// The payload of an event; every read is bounded by its length.
class CEventPayload
{
  public:
    explicit CEventPayload(IEvent* event);

    const void* Data() const { return m_pData; }
    int Length() const { return m_nLength; }
    // FALSE (out untouched) when the field does not lie inside the payload.
    template <class T> BOOL Read(int offset, T* out) const
    {
        if (!m_pData || offset < 0 || offset > m_nLength || static_cast<int>(sizeof(T)) > m_nLength - offset)
            return FALSE;
        memcpy(out, static_cast<const char*>(m_pData) + offset, sizeof(T));
        return TRUE;
    }

  private:
    const void* m_pData = nullptr;
    int m_nLength = 0;
};

// The source of an event of a thing; null without one.
IThing* EventThing(IEvent* event);
// The source of an event subscribed with a creature source type (players, the
// hero, monsters fire them with their own IThing pointer); null without one.
ICreature* EventCreature(IEvent* event);
// The class of a thing by its descriptor (what it is, not what its uid says).
DWORD ThingClassOf(IThing* thing);
BOOL IsHero(IThing* thing);
IThing* HeroThing();
// The map-item view of a thing found by uid; null for -1/-1 or an unknown uid.
IMapItemView* ViewOfThing(DWORD uidLow, DWORD uidHigh, BOOL* known);
// The tip goes to the hero as local message 0x403E in a 256-byte buffer.
void SendHeroTip(const char* text);

// The skill animation of a 24-byte event on the source's view: command 23
// with the source when extended, else 21; the extra value only when asked.
// An unknown target ignores the event.
void PlaySkillEvent(IEvent* event, BOOL extended, BOOL withExtra);
