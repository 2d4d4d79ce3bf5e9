#include "tests/things/ThingsTestHub.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/TickrowTestClock.h"
#include "things/ThingEvents.h"
#include "things/ThingGlobals.h"
#include "things/ThingLibraryEntry.h"

#include <fstream>

namespace things_test
{
std::vector<std::string> RecordingTrace::Texts() const
{
    std::vector<std::string> texts;
    for (const TraceLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

BOOL RecordingNetLink::Send(const void* data, int length)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    sent.emplace_back(bytes, bytes + length);
    return TRUE;
}

TestHub::TestHub(HubOptions options)
{
    m_TraceHelper.Attach(&trace);
    m_pNetLink = &netLink;
    if (options.eventServer)
    {
        m_hBellvar = LoadLibraryA("Bellvar.dll");
        auto create =
            reinterpret_cast<PFN_CreateEventServer>(GetProcAddress(m_hBellvar, "CreateEventServer"));
        m_list = reinterpret_cast<PFN_BellvarListSubscriptions>(
            GetProcAddress(m_hBellvar, "BellvarListSubscriptions"));
        if (create)
            create(&m_pEventServer, nullptr, nullptr, "Data\\Scp\\Event.res", 1);
    }
    if (options.timerAxis)
    {
        m_hTickrow = LoadLibraryA("Tickrow.dll");
        auto create = reinterpret_cast<PFN_CreateAxis>(GetProcAddress(m_hTickrow, "CreateAxis"));
        if (create)
            m_TimerAxisHelper.m_pTimerAxis = create(1);
    }
}

TestHub::~TestHub()
{
    if (m_pEventServer)
        m_pEventServer->Release();
    m_pEventServer = nullptr;
    m_TimerAxisHelper.Release();
    if (m_hBellvar)
        FreeLibrary(m_hBellvar);
    if (m_hTickrow)
        FreeLibrary(m_hTickrow);
}

std::vector<BellvarSubscription> TestHub::Subscriptions() const
{
    if (!m_pEventServer || !m_list)
        return {};
    std::vector<BellvarSubscription> live(static_cast<size_t>(m_list(m_pEventServer, nullptr, 0)));
    m_list(m_pEventServer, live.data(), static_cast<int>(live.size()));
    return live;
}

void TestHub::SetClock(DWORD now)
{
    auto set = reinterpret_cast<PFN_TickrowSetTestClock>(GetProcAddress(m_hTickrow, "TickrowSetTestClock"));
    if (set)
        set(m_TimerAxisHelper.m_pTimerAxis, now);
}

BOOL EventListener::OnVote(IEvent* event)
{
    Hear(BELLVAR_VOTE, event);
    return answer;
}

void EventListener::OnAction(IEvent* event)
{
    Hear(BELLVAR_ACTION, event);
}

void EventListener::OnResponse(IEvent* event)
{
    Hear(BELLVAR_RESPONSE, event);
}

void EventListener::Hear(int kind, IEvent* event)
{
    Heard h{kind, static_cast<WORD>(event->GetMsgID() & 0xFFFF), event->GetSource(), nullptr, 0};
    h.data = event->GetData(&h.length);
    heard.push_back(h);
}

void EventListener::Listen(IEventServer* server, WORD message, BYTE srcType, void* source)
{
    server->SubscribeVote(this, message, srcType, source, "Test::Listen");
    server->SubscribeAction(this, message, srcType, source, "Test::Listen");
    server->SubscribeResponse(this, message, srcType, source, "Test::Listen");
}

TestThing::TestThing(DWORD classId, int type) : monsterType(type)
{
    info.SetThingClassID(classId);
    if (classId == THINGCLASS_ACTOR || classId == THINGCLASS_MONSTER)
        info.SetCreature();
    uid = {0x1234, classId << 16};
}

BOOL TestThing::OnMessage(WORD message, const void* data, int length)
{
    messages.push_back(message);
    return FireThingMessage(this, message, data, length);
}

void TestThing::FireResponse(WORD message, const void* data, int length)
{
    FireThingResponse(this, message, data, length);
}

BOOL TestThing::SubscribeResponse(WORD message, IResponseSink* sink, const char* description)
{
    return SubscribeThingResponse(this, message, sink, description);
}

BOOL TestThing::SubscribeAction(WORD message, IActionSink* sink, const char* description)
{
    return SubscribeThingAction(this, message, sink, description);
}

BOOL TestThing::SubscribeVote(WORD message, IVoteSink* sink, const char* description)
{
    return SubscribeThingVote(this, message, sink, description);
}

BOOL TestThing::UnsubscribeResponse(WORD message, IResponseSink* sink)
{
    return UnsubscribeThingResponse(this, message, sink);
}

BOOL TestThing::UnsubscribeAction(WORD message, IActionSink* sink)
{
    return UnsubscribeThingAction(this, message, sink);
}

BOOL TestThing::UnsubscribeVote(WORD message, IVoteSink* sink)
{
    return UnsubscribeThingVote(this, message, sink);
}

EntravaLibrary::EntravaLibrary()
{
    m_module = LoadLibraryA("Entrava.dll");
    if (m_module)
        m_create = reinterpret_cast<PFN_CreateClientThingFactory>(
            GetProcAddress(m_module, "CreateClientThingFactory"));
}

EntravaLibrary::~EntravaLibrary()
{
    Free();
}

bool EntravaLibrary::Free()
{
    if (m_module)
    {
        FreeLibrary(m_module);
        m_module = nullptr;
        m_create = nullptr;
    }
    return !IsMapped("libEntrava.so");
}

InProcessLibrary::InProcessLibrary(TestHub& hub)
{
    built = BuildClientThingFactory(VERSION_THING_FACTORY, &hub, &factory);
}

InProcessLibrary::~InProcessLibrary()
{
    if (factory)
        factory->Release();
    g_pGlobal = nullptr;
    g_ThingTrace.Release();
}

bool IsMapped(const char* fileName)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    std::string name = std::string("/") + fileName;
    while (std::getline(maps, line))
        if (line.size() >= name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0)
            return true;
    return false;
}

std::vector<unsigned char> Bytes(std::initializer_list<int> values)
{
    std::vector<unsigned char> bytes;
    for (int v : values)
        bytes.push_back(static_cast<unsigned char>(v));
    return bytes;
}
} // namespace things_test
