// A loot box on the ground (class 6): it asks the server to open or close
// it, passes the server's answers to the box window of the user interface,
// makes the containers that hold its goods and shows whether the hero may
// open it (CBoxPopedomManager).
#pragma once

#include "things/CMapThing.h"
#include "include/things/IBox.h"

#include <vector>

// The box's main action, both ways, and the local vote and response about it.
constexpr WORD THINGMSG_CSC_BOX = 0x103B;
constexpr WORD THINGMSG_ACTION_BOX = 0x403B;
// The user interface's box window.
constexpr int WINDOW_BOX = 135;

#pragma pack(push, 1)
struct SBOX_PROPERTY
{
    char szName[32]; // the server's text; kept zero-terminated at byte 31
    short nX;
    short nY;
    DWORD dwViewContext[2]; // handed to the view factory with view type 19
    DWORD dwBoxType;
    DWORD dwBoxParam;
    DWORD dwState; // BOX_STATE, written by the box only: a context never sets it, a new box is 0
    BYTE reserved[16];
};
#pragma pack(pop)
static_assert(sizeof(SBOX_PROPERTY) == 72);

enum BOX_STATE : DWORD
{
    BOX_STATE_NEW = 0,
    BOX_STATE_OPENED = 1,
    BOX_STATE_LISTED = 2,
    BOX_STATE_CLOSED = 3,
};

class CBox final : public CMapThing<IBox>
{
  public:
    CBox();

    // Makes the view, puts it on the map and shows whether the hero may open
    // the box; FALSE without an item class factory or a view.
    BOOL Create();
    const std::vector<DWORD>& GetContainerIDs() const { return m_ContainerIDs; }

    void Release() override;
    void SetLoc(DWORD loc) override;
    DWORD* GetLoc(DWORD* loc) override;
    BOOL OnSetPrivateContext(const void* context, int length) override;
    // SBOX_PROPERTY, then u32 count and count u32 permission ids.
    BOOL OnSetPublicContext(const void* context, int length) override;
    int Accept(IThingVisitor* visitor) override;
    const void* GetContext() override { return &m_Context; }
    BOOL RequestOpen() override;
    BOOL RequestClose() override;
    void OnBoxMessage(const void* data, int length) override;
    DWORD GetBoxType() override { return m_Context.dwBoxType; }
    DWORD GetBoxParam() override { return m_Context.dwBoxParam; }
    void SetOpenable(BOOL openable) override;
    BOOL CanOpen() override;

  private:
    ~CBox() = default;
    BOOL Request(int request);
    // The vote of 0x403B with the kind; FALSE when refused or without an event server.
    BOOL Vote(DWORD kind);
    void Open(const void* data, int length);
    void List(const void* data, int length);
    void Close();
    void Permission(const void* data, int length);
    void ReleaseContainers();
    void WindowCommand(int command, intptr_t arg);

    SBOX_PROPERTY m_Context{};
    std::vector<DWORD> m_ContainerIDs; // in the order the server listed them
};
