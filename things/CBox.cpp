/*
 * Shows a box on the map, sends requests to open and close it, and turns incoming box messages
 * into window commands and containers. OnBoxMessage reads the kind, records the state and hands
 * the remaining bytes to Open, List, Close or Permission; Open and List go on only if a local vote
 * agrees. List fills m_ContainerIDs, which Close and ReleaseContainers later work through. Who may
 * open the box is kept in CBoxPopedomManager, and SetOpenable carries the answer to the map view.
 */
#include "things/CBox.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Groundel/IMapItemView.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Holdcask/IContainerGoods.h"
#include "outside/Holdcask/IContainerManager.h"
#include "outside/Playcore/IWindowManager.h"
#include "include/shell/IGlobal.h"
#include "include/shell/IThingTable.h"
#include "common/TraceFormat.h"
#include "things/CBoxPopedomManager.h"
#include "things/CBufferArchive.h"
#include "things/CThingFacade.h"
#include "things/ClientMessage.h"
#include "include/things/IActor.h"
#include "include/things/IThingVisitor.h"
#include "things/ThingGlobals.h"
#include "things/MapThingView.h"
#include "include/things/ThingMessages.h"

#include <cstring>

namespace {
const int kBoxView = 19;
const DWORD kFlagShown = 2;
const int kPropOpenable = 5;
const int kCmdShowValue = 4;

enum : int
{
    BOX_OPEN = 1,
    BOX_LIST = 2,
    BOX_CLOSE = 3,
    BOX_PERMISSION = 4,
};

enum : int
{
    WINDOW_OPEN = 2,
    WINDOW_LIST = 3,
    WINDOW_CLOSE = 4,
};

// Payload of both the vote and the response event; dwKind takes the BOX_ codes, and the assert
// below pins the size at 16 bytes.
struct SBOX_VOTE
{
    DWORD dwUIDLow;
    DWORD dwUIDHigh;
    DWORD dwKind;
    DWORD dwZero;
};
static_assert(sizeof(SBOX_VOTE) == 16);

IActor* Hero()
{
    return g_pGlobal ? g_pGlobal->m_pHero : nullptr;
}

IContainerManager* Containers()
{
    return g_pThingFacade ? g_pThingFacade->GetContainerManager() : nullptr;
}
} // namespace

CBox::CBox() : CMapThing(THINGCLASS_BOX) {}

BOOL CBox::Create()
{
    // The view comes first because SetOpenable does nothing without one. The uid and the context
    // must already be set, as both are used here.
    if (!PlaceMapThingView(m_pView, Self(), kBoxView, m_Context.dwViewContext,
                           static_cast<int>(sizeof m_Context.dwViewContext),
                           PackLoc(m_Context.nX, m_Context.nY)))
        return FALSE;
    // Permission is judged for a particular hero, so without one the box is queued in the manager
    // as pending.
    if (IActor* hero = Hero())
        SetOpenable(CBoxPopedomManager::Instance().CanOpen(m_UID.Value(), hero->GetUID().Value()));
    else
        CBoxPopedomManager::Instance().AddPendingBox(m_UID.Value());
    if (m_Context.dwState == BOX_STATE_NEW)
        m_pView->Command(kCmdShowValue, 0, nullptr);
    return TRUE;
}

// The window manager and the network link may be missing (before login, in
// tests): each call is guarded, and none of them throws. The
// thing leaves the table whenever there is one and its view is always
// released, with or without a map. Its permissions go with it: the server
// sends them again with the box's context.
void CBox::Release()
{
    CBoxPopedomManager::Instance().ForgetBox(m_UID.Value());
    // Sent while the view, the containers and the table entry still exist.
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    // Only a box whose last state is opened or listed has a window to shut and a close request to
    // send.
    if (m_Context.dwState == BOX_STATE_OPENED || m_Context.dwState == BOX_STATE_LISTED)
    {
        WindowCommand(WINDOW_CLOSE, 0);
        RequestClose();
    }
    ReleaseContainers();
    IThingTable* table = g_pThingFacade ? g_pThingFacade->GetThingTable() : nullptr;
    // A failed removal is only traced; the view and the box are still released.
    if (!table || !table->RemoveByUID(m_UID.dwLow, m_UID.dwHigh))
        TraceFormat(&g_ThingTrace, "从ThingTable中清除%s失败！", m_Context.szName);
    int xy[2] = {m_Context.nX, m_Context.nY};
    ReleaseMapThingView(m_pView, xy, m_Context.szName);
    delete this;
}

void CBox::SetLoc(DWORD loc)
{
    // The low word is x and the high word y: 0x00140005 gives x 5 and y 20. Only the context
    // changes here, not the view.
    m_Context.nX = static_cast<short>(loc & 0xFFFF);
    m_Context.nY = static_cast<short>(loc >> 16);
}

DWORD* CBox::GetLoc(DWORD* loc)
{
    if (loc)
        *loc = PackLoc(m_Context.nX, m_Context.nY);
    return loc;
}

BOOL CBox::OnSetPrivateContext(const void* context, int length)
{
    if (!context || length != static_cast<int>(sizeof m_Context))
    {
        TraceFormat(&g_ThingTrace, "CBox::OnSetPrivateContext Failed! [buf == NULL]");
        return FALSE;
    }
    // The copy overwrites the whole context, but the state follows the box messages, so it is
    // saved and put back. The name is cut at its last byte because it is later printed as a
    // string.
    const DWORD state = m_Context.dwState;
    std::memcpy(&m_Context, context, sizeof m_Context);
    m_Context.szName[sizeof m_Context.szName - 1] = '\0';
    m_Context.dwState = state;
    return TRUE;
}

BOOL CBox::OnSetPublicContext(const void* context, int length)
{
    CBufferArchive archive(context, length);
    SBOX_PROPERTY property;
    if (!ArchiveRead(archive, property))
        return FALSE;
    const DWORD state = m_Context.dwState;
    m_Context = property;
    m_Context.szName[sizeof m_Context.szName - 1] = '\0';
    m_Context.dwState = state;
    CBoxPopedomManager& popedoms = CBoxPopedomManager::Instance();
    // The old permissions go before the new ids are read, so a FALSE from here on does not mean
    // nothing changed: the property is stored, and the ids read so far stay.
    popedoms.RemoveBox(m_UID.Value());
    DWORD count = 0;
    if (!ArchiveRead(archive, count))
        return FALSE;
    // A count beyond the payload stops at the first id that is not there.
    for (DWORD i = 0; i < count; ++i)
    {
        DWORD id = 0;
        if (!ArchiveRead(archive, id))
            return FALSE;
        popedoms.AddPopedom(m_UID.Value(), id);
    }
    return TRUE;
}

BOOL CBox::Request(int request)
{
    char buffer[256];
    CBufferArchive archive(static_cast<void*>(buffer), static_cast<int>(sizeof buffer));
    WriteMainActionHead(archive, THINGMSG_CSC_BOX);
    // After the head come 12 bytes: uid low, uid high and the request code.
    ArchiveWrite(archive, m_UID.dwLow);
    ArchiveWrite(archive, m_UID.dwHigh);
    ArchiveWrite(archive, request);
    return SendClientMessage(archive);
}

BOOL CBox::RequestOpen()
{
    // The result of sending is not passed on; RequestClose does return it.
    Request(BOX_OPEN);
    return TRUE;
}

BOOL CBox::RequestClose()
{
    return Request(BOX_CLOSE);
}

void CBox::WindowCommand(int command, intptr_t arg)
{
    if (IWindowManager* windows = g_pGlobal ? g_pGlobal->m_pWindowManager : nullptr)
        windows->WindowCommand(WINDOW_BOX, command, arg, reinterpret_cast<intptr_t>(&m_UID));
}

BOOL CBox::Vote(DWORD kind)
{
    IEventServer* server = g_pThingFacade ? g_pThingFacade->GetEventServer() : nullptr;
    // Without an event server the vote counts as refused, so Open and List stop.
    if (!server)
        return FALSE;
    SBOX_VOTE vote = {m_UID.dwLow, m_UID.dwHigh, kind, 0};
    return server->FireVote(&vote, static_cast<int>(sizeof vote), THINGMSG_ACTION_BOX, EVENT_SRC_ACTOR,
                            static_cast<IThing*>(Hero()));
}

void CBox::OnBoxMessage(const void* data, int length)
{
    CBufferArchive archive(data, length);
    int kind = 0;
    if (!ArchiveRead(archive, kind))
        return;
    // The handlers get only what follows the 4-byte kind.
    const void* rest = archive.GetCurPtr();
    int left = archive.GetLeft();
    switch (kind)
    {
    case BOX_OPEN:
        // The state is set before the vote inside Open, so even after a refusal Release still
        // treats the box as opened and sends a close request. BOX_LIST works the same way.
        m_Context.dwState = BOX_STATE_OPENED;
        Open(rest, left);
        break;
    case BOX_LIST:
        m_Context.dwState = BOX_STATE_LISTED;
        List(rest, left);
        break;
    case BOX_CLOSE:
        m_Context.dwState = BOX_STATE_CLOSED;
        Close();
        break;
    case BOX_PERMISSION:
        Permission(rest, left);
        break;
    default:
        break;
    }
}

// Without its window argument an open message opens nothing.
void CBox::Open(const void* data, int length)
{
    CBufferArchive archive(data, length);
    int argument = 0;
    if (!ArchiveRead(archive, argument) || !Vote(BOX_OPEN))
        return;
    WindowCommand(WINDOW_OPEN, argument);
}

// Entries beyond the payload are not read: the list stops at the last whole entry.
void CBox::List(const void* data, int length)
{
    // A refused vote leaves the previous id list as it was; after this point the list is rebuilt
    // from the message.
    if (!Vote(BOX_LIST))
        return;
    m_ContainerIDs.clear();
    CBufferArchive archive(data, length);
    int count = 0;
    IContainerManager* containers = Containers();
    if (!ArchiveRead(archive, count) || count < 1 || !containers)
        return;
    IContainer* first = nullptr;
    for (int i = 0; i < count; ++i)
    {
        DWORD entry[2];
        if (!ArchiveRead(archive, entry))
            break;
        // Each entry is a container id and a type. A container that already exists is reused, so a
        // repeated list does not create it again.
        IContainer* container = containers->GetContainer(entry[0]);
        if (!container)
        {
            SCONTAINER_CREATE_CONTEXT context;
            context.dwContainerID = entry[0];
            context.dwContainerType = entry[1];
            context.dwWord3 = 0;
            context.dwWord4 = 1;
            context.dwWord5 = 1;
            container = containers->CreateContainer(&context, static_cast<int>(sizeof context));
            // A container that cannot be made is skipped and its id is not kept, but later entries
            // are still read.
            if (!container)
                continue;
            TraceFormat(&g_ThingTrace, "创建容器 = %u", static_cast<unsigned>(container->GetID()));
        }
        if (!first)
            first = container;
        m_ContainerIDs.push_back(entry[0]);
    }
    if (!first)
        return;
    // The first usable container stands for the whole list: it is activated and its id goes to the
    // window. The response follows, when the containers are ready.
    first->Activate();
    WindowCommand(WINDOW_LIST, static_cast<intptr_t>(first->GetID()));
    SBOX_VOTE response = {m_UID.dwLow, m_UID.dwHigh, BOX_LIST, 0};
    if (IEventServer* server = g_pThingFacade ? g_pThingFacade->GetEventServer() : nullptr)
        server->FireResponse(&response, static_cast<int>(sizeof response), THINGMSG_ACTION_BOX,
                             EVENT_SRC_ACTOR, static_cast<IThing*>(Hero()));
}

void CBox::Close()
{
    WindowCommand(WINDOW_CLOSE, 0);
    IContainerManager* containers = Containers();
    if (m_ContainerIDs.empty() || !containers)
        return;
    // One close handles only the first container; ids behind it stay in the list for a later close
    // or for ReleaseContainers.
    IContainer* container = containers->GetContainer(m_ContainerIDs.front());
    if (!container)
        return;
    // For box types other than 1 and 2, a container with a nonzero flag is kept along with its id.
    if (container->GetFlag() == 0 || m_Context.dwBoxType == 1 || m_Context.dwBoxType == 2)
    {
        // The id goes together with the container, so ReleaseContainers does not look it up again.
        m_ContainerIDs.erase(m_ContainerIDs.begin());
        container->Release();
    }
}

// Operations 1 and 2 name the hero's permission id: without a hero they do nothing.
void CBox::Permission(const void* data, int length)
{
    CBufferArchive archive(data, length);
    int operation = -1;
    if (!ArchiveRead(archive, operation))
        return;
    CBoxPopedomManager& popedoms = CBoxPopedomManager::Instance();
    IActor* hero = Hero();
    switch (operation)
    {
    case 0:
        // Operation 0 drops the box's permission entries and marks it openable without asking the
        // manager.
        popedoms.RemoveBox(m_UID.Value());
        SetOpenable(TRUE);
        break;
    case 1:
        if (!hero)
            return;
        popedoms.AddPopedom(m_UID.Value(), static_cast<DWORD>(hero->GetProp1002()));
        SetOpenable(TRUE);
        break;
    case 2:
        if (!hero)
            return;
        popedoms.RemovePopedom(m_UID.Value(), static_cast<DWORD>(hero->GetProp1002()));
        SetOpenable(FALSE);
        break;
    default:
        break;
    }
}

// Only goods are released: an entry uid that names another kind of thing is
// left alone, and an empty place is skipped.
void CBox::ReleaseContainers()
{
    IContainerManager* containers = Containers();
    if (!containers)
        return;
    for (DWORD id : m_ContainerIDs)
    {
        IContainer* container = containers->GetContainer(id);
        if (!container)
            continue;
        // The goods are found through the container's entries, so they are released before the
        // container.
        for (int i = 0; i < container->GetCount(); ++i)
        {
            IContainerGoods* entry = container->GetGoods(i);
            if (!entry)
                continue;
            ULONGLONG uid = entry->GetUID();
            // The 64-bit uid is split into halves: 0x0000000200000005 gives low 5 and high 2. The
            // facade needs no check, since Containers() returns null without it.
            if (IThing* goods =
                    g_pThingFacade->GetGoods(static_cast<DWORD>(uid), static_cast<DWORD>(uid >> 32)))
                goods->Release();
        }
        container->Release();
    }
    m_ContainerIDs.clear();
}

void CBox::SetOpenable(BOOL openable)
{
    // A permission message may come when there is no view; the manager still keeps what it said.
    if (!m_pView)
        return;
    // Command takes the address of an int, hence the local copy. The property and the shown flag
    // change together so that the view stays consistent.
    int value = openable;
    m_pView->Command(1, kPropOpenable, &value);
    if (openable)
        m_pView->AddFlag(kFlagShown);
    else
        m_pView->RemoveFlag(kFlagShown);
}

BOOL CBox::CanOpen()
{
    IActor* hero = Hero();
    // Asks the manager afresh on each call instead of reading back what the view was last told;
    // without a hero the answer is FALSE.
    return hero ? CBoxPopedomManager::Instance().CanOpen(m_UID.Value(), hero->GetUID().Value()) : FALSE;
}

int CBox::Accept(IThingVisitor* visitor)
{
    return visitor ? visitor->VisitBox() : 0;
}
