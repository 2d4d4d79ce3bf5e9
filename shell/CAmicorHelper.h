// Holder of the friend library's three interfaces; released only at exit.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IFriendSystem;
struct IFriendSystem2;
struct IFriendSystem3;

class CAmicorHelper
{
  public:
    CAmicorHelper() = default;
    ~CAmicorHelper();
    CAmicorHelper(const CAmicorHelper&) = delete;
    CAmicorHelper& operator=(const CAmicorHelper&) = delete;

    // Succeeds only when the library handed out all three.
    BOOL Create(IGlobal* hub);
    void Release();
    IFriendSystem* GetInterface1() const { return m_pFriend1; }
    IFriendSystem2* GetInterface2() const { return m_pFriend2; }
    IFriendSystem3* GetInterface3() const { return m_pFriend3; }

    HMODULE m_hModule = nullptr;
    IFriendSystem* m_pFriend1 = nullptr;
    IFriendSystem2* m_pFriend2 = nullptr;
    IFriendSystem3* m_pFriend3 = nullptr;
};
