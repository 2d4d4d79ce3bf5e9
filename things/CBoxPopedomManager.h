// Which players may open which loot box: permission ids by box uid, fed by
// the box contexts and the server, compared with a player's property 1002.
// Boxes made while there is no hero wait in a pending list until the next
// player thing is created.
//
// A box without an entry, or with an empty list, may be opened by everyone:
// this only decides what the client shows; the server decides the opening.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "platform/include/windows.h"

#include <map>
#include <unordered_set>
#include <vector>

class CBoxPopedomManager final : public IActionSink
{
  public:
    static CBoxPopedomManager& Instance();

    // Subscribes to thing creation (0x4037 of players) once; the result
    // becomes the subscribed flag. FALSE without an event server.
    BOOL Init();
    void Uninit();
    // Uninit and both tables emptied: the library's factory is going away.
    void Reset();

    void AddPopedom(ULONGLONG boxUid, DWORD id);
    void RemovePopedom(ULONGLONG boxUid, DWORD id);
    BOOL CheckPopedom(ULONGLONG boxUid, DWORD id);
    // The player by uid (a player by its class descriptor); FALSE for none.
    BOOL CanOpen(ULONGLONG boxUid, ULONGLONG playerUid);
    BOOL RemoveBox(ULONGLONG boxUid);
    void AddPendingBox(ULONGLONG boxUid);
    // A released box leaves nothing behind: its permissions and its wait.
    void ForgetBox(ULONGLONG boxUid);
    BOOL HasBox(ULONGLONG boxUid);
    // Copies at most capacity ids; *count := how many the box lists (0 without entry).
    void GetPopedomList(ULONGLONG boxUid, DWORD* out, int capacity, int* count);
    int GetPopedomCount(ULONGLONG boxUid);
    int GetPendingCount() const { return static_cast<int>(m_Pending.size()); }

    void OnAction(IEvent* event) override;

  private:
    CBoxPopedomManager() = default;
    ~CBoxPopedomManager();

    // The ids in the order given, and the same ids for the look-ups: a box
    // may list as many as its context holds.
    struct SPopedoms
    {
        std::vector<DWORD> order;
        std::unordered_set<DWORD> ids;
    };
    std::map<ULONGLONG, SPopedoms> m_Popedoms;
    std::unordered_set<ULONGLONG> m_Pending;
    BOOL m_bSubscribed = FALSE;
};
