/*
 * Builds the surroundings a test runs in: libraries are loaded by name, their exported functions
 * are looked up by text, and the objects they create are kept in the hub's pointers. Load fills
 * the module map and Proc reads nothing but that map, so a test-hook wrapper works once its
 * library has been loaded; before that it falls back to a value such as -1, FALSE or an empty
 * list. The fakes beside the hub record what they are given, and the script loader turns rows of
 * text into nested tables for a sink. Objects that came from a library have to be released before
 * ~HubBase unloads it.
 */
#include "tests/things/HubBase.h"
#include "outside/Condara/IStatusSystem.h"
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Fraymark/IPKSystem.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Holdcask/IContainerManager.h"
#include "outside/Kinfold/IClanSystem.h"
#include "outside/Recharra/ICooldownSystem.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/TickrowTestClock.h"

#include <fstream>

namespace things_test {
namespace {
// One row as a table of text cells. Cells point into m_Texts, so a pointer from GetAt lasts no
// longer than the row. They are filled on request and not in the constructor, because FileTable
// may relocate its rows while it collects them.
class RowTable final : public IScriptTable
{
  public:
    explicit RowTable(const std::string& row)
    {
        size_t start = 0;
        // Empty cells are kept: "a\t\tb" gives "a", "" and "b", a trailing tab adds an empty last
        // cell, and an empty row is one empty cell.
        for (;;)
        {
            size_t tab = row.find('\t', start);
            m_Texts.push_back(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        m_Cells.resize(m_Texts.size());
    }
    int GetCount() override { return static_cast<int>(m_Cells.size()); }
    SCRIPT_VALUE* GetAt(int index) override
    {
        // Callers get a writable pointer, so the spare value is reset on each call; an index out
        // of range yields this blank value and not null.
        m_None = {};
        if (index < 0 || index >= GetCount())
            return &m_None;
        m_Cells[index] = {};
        m_Cells[index].nKind = SCRIPT_TEXT;
        m_Cells[index].pszText = m_Texts[index].c_str();
        return &m_Cells[index];
    }

  private:
    std::vector<std::string> m_Texts;
    std::vector<SCRIPT_VALUE> m_Cells;
    SCRIPT_VALUE m_None{};
};

// The outer table: one cell per row, each holding a pointer to that row's RowTable. m_Rows must
// not change after the constructor, or the pTable values already handed out would dangle.
class FileTable final : public IScriptTable
{
  public:
    explicit FileTable(const std::vector<std::string>& rows)
    {
        for (const std::string& row : rows)
            m_Rows.emplace_back(row);
        m_Cells.resize(m_Rows.size());
    }
    int GetCount() override { return static_cast<int>(m_Rows.size()); }
    SCRIPT_VALUE* GetAt(int index) override
    {
        m_None = {};
        if (index < 0 || index >= GetCount())
            return &m_None;
        m_Cells[index] = {};
        m_Cells[index].nKind = SCRIPT_TABLE;
        m_Cells[index].pTable = &m_Rows[index];
        return &m_Cells[index];
    }

  private:
    std::vector<RowTable> m_Rows;
    std::vector<SCRIPT_VALUE> m_Cells;
    SCRIPT_VALUE m_None{};
};
} // namespace

// A path without rows is still recorded and still reaches the sink, as a table with a count of 0.
// The table is a local, so the sink must copy whatever it wants to keep before it returns. A null
// path or sink is turned away before anything is recorded.
BOOL HubScriptLoader::LoadScript(const char* path, IScriptSink* sink)
{
    if (!path || !sink)
        return FALSE;
    asked.push_back(path);
    auto it = files.find(path);
    FileTable table(it == files.end() ? std::vector<std::string>{} : it->second);
    return sink->OnScriptLoaded(&table, nullptr, path);
}

BOOL RecordingNetLink::Send(const void* data, int length)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The bytes are copied, so the sender may reuse its buffer at once. The length must not be
    // negative; 0 records an empty message.
    sent.emplace_back(bytes, bytes + length);
    return TRUE;
}

IThing* HubThingTable::Find(DWORD low, DWORD high)
{
    auto it = things.find(THING_UID{low, high}.Value());
    return it == things.end() ? nullptr : it->second;
}

// A uid that is already present keeps its first thing: emplace then changes nothing, and the older
// pointer is returned in place of the argument.
IThing* HubThingTable::Add(IThing* thing)
{
    return things.emplace(thing->GetUID().Value(), thing).first->second;
}

// Searches by pointer and not by uid, so a thing is found even if its uid has changed since it was
// added. The thing itself is not released, and the result is the number of entries removed, 0 or
// 1.
int HubThingTable::Remove(IThing* thing)
{
    for (auto it = things.begin(); it != things.end(); ++it)
        if (it->second == thing)
        {
            things.erase(it);
            return 1;
        }
    return 0;
}

int HubThingTable::RemoveByUID(DWORD low, DWORD high)
{
    return things.erase(THING_UID{low, high}.Value()) ? 1 : 0;
}

// Both pointers lead to members of this same hub, so the trace and the script loader are there for
// whatever a derived constructor makes next.
HubBase::HubBase()
{
    m_TraceHelper.Attach(&trace);
    m_pScriptManager = &scripts;
}

// Each Release runs code inside the library that made the object, so the libraries go last.
// Systems from MakeSystem are not touched here; a derived destructor, which runs earlier, is the
// place to drop them.
HubBase::~HubBase()
{
    if (m_pContainers)
        m_pContainers->Release();
    m_pContainers = nullptr;
    if (m_pEventServer)
        m_pEventServer->Release();
    m_pEventServer = nullptr;
    m_TimerAxisHelper.Release();
    for (auto& [name, module] : m_Modules)
        FreeLibrary(module);
}

// The map is keyed by the bare name, without ".dll", and holds one load per library, which the
// destructor's single FreeLibrary balances. A failed load is not remembered, so a later call tries
// again.
HMODULE HubBase::Load(const char* name)
{
    auto it = m_Modules.find(name);
    if (it != m_Modules.end())
        return it->second;
    HMODULE module = LoadLibraryA((std::string(name) + ".dll").c_str());
    if (module)
        m_Modules[name] = module;
    return module;
}

// Never loads anything: an unknown library and a missing export both give null. ProcAs casts the
// result unchecked, so the type named there must match the real signature.
FARPROC HubBase::Proc(const char* library, const char* name) const
{
    auto it = m_Modules.find(library);
    return it == m_Modules.end() ? nullptr : GetProcAddress(it->second, name);
}

// The result of Load can be ignored, here and in the other Make methods, because Proc then finds
// no module and the pointer is left as it was.
void HubBase::MakeEventServer()
{
    Load("Bellvar");
    if (auto create = ProcAs<PFN_CreateEventServer>("Bellvar", "CreateEventServer"))
        create(&m_pEventServer, nullptr, nullptr, "Data\\Scp\\Event.res", 1);
}

void HubBase::MakeTimerAxis()
{
    Load("Tickrow");
    // This creator returns its object where the others fill an out parameter. The axis goes into
    // the helper, whose Release the destructor calls.
    if (auto create = ProcAs<PFN_CreateAxis>("Tickrow", "CreateAxis"))
        m_TimerAxisHelper.m_pTimerAxis = create(1);
}

void HubBase::MakeContainers()
{
    Load("Holdcask");
    if (auto create = ProcAs<PFN_CreateContainerMgr>("Holdcask", "CreateContainerMgr"))
        create(&m_pContainers, this);
}

void HubBase::MakeItemClassFactory()
{
    Load("Groundel");
    if (auto create = ProcAs<PFN_CreateItemClassFactory>("Groundel", "CreateItemClassFactory"))
        create(3, &m_pItemClassFactory, this);
}

// The name picks both the export and the member, and each branch has its own function type because
// the creators take different arguments. A name outside the list is loaded but makes nothing. The
// member is not checked first, so drop a system before making it again.
void HubBase::MakeSystem(const std::string& library)
{
    Load(library.c_str());
    if (library == "Recharra")
    {
        if (auto create = ProcAs<PFN_CreateRecharraSysObject>("Recharra", "CreateRecharraSysObject"))
            create(&m_pCooldown, nullptr, nullptr, "data\\scp\\Recharra.res", this);
    }
    else if (library == "Condara")
    {
        if (auto create = ProcAs<PFN_CreateStatusSysObject>("Condara", "CreateStatusSysObject"))
            create(&m_pStatus, this, 0);
    }
    else if (library == "Craftlin")
    {
        if (auto create = ProcAs<PFN_CreateWorkSkillSystemObject>("Craftlin", "CreateWorkSkillSystemObject"))
            create(&m_pWorkSkill, this, 0);
    }
    else if (library == "Kinfold")
    {
        if (auto create = ProcAs<PFN_getKinfoldInstance>("Kinfold", "getKinfoldInstance"))
            create(1, this, &m_pClan);
    }
    else if (library == "Fraymark")
    {
        if (auto create = ProcAs<PFN_CreatePKSystem>("Fraymark", "CreatePKSystem"))
            create(&m_pPK, this);
    }
    else if (library == "Dextrell")
    {
        if (auto create = ProcAs<PFN_CreateSkillManager>("Dextrell", "CreateSkillManager"))
            create(1, &m_pSkillManager, this);
    }
}

void HubBase::DropSystem(const std::string& library)
{
    // Takes the pointer by reference to clear the member itself, which makes a second drop do
    // nothing. It is generic because the systems have unrelated interface types. The library stays
    // loaded, so LiveParts can still be asked afterwards.
    auto drop = [](auto*& system) {
        if (system)
            system->Release();
        system = nullptr;
    };
    if (library == "Recharra")
        drop(m_pCooldown);
    else if (library == "Condara")
        drop(m_pStatus);
    else if (library == "Craftlin")
        drop(m_pWorkSkill);
    else if (library == "Kinfold")
        drop(m_pClan);
    else if (library == "Fraymark")
        drop(m_pPK);
    else if (library == "Dextrell")
        drop(m_pSkillManager);
}

SGroundelViewInfo HubBase::View(IMapItemView* view) const
{
    SGroundelViewInfo info{};
    // A type of -1 with the rest zero is what the caller sees when the hook could not be found.
    info.type = -1;
    if (auto get = ProcAs<PFN_GroundelViewInfo>("Groundel", "GroundelViewInfo"))
        get(view, &info);
    return info;
}

std::vector<SGroundelCall> HubBase::ViewCalls(IMapItemView* view) const
{
    auto get = ProcAs<PFN_GroundelViewCalls>("Groundel", "GroundelViewCalls");
    // The first call passes no buffer and only asks for the count; the second fills a vector of
    // that size. Without the hook the count is 0, so the unchecked second call is not reached.
    int count = get ? get(view, nullptr, 0) : 0;
    if (count <= 0)
        return {};
    std::vector<SGroundelCall> calls(static_cast<size_t>(count));
    get(view, calls.data(), count);
    return calls;
}

// Returns -1 without the hook, so a test expecting 0 fails when the library was never loaded.
// LiveParts, LiveContainers and EndedActive do the same.
int HubBase::LiveViews() const
{
    auto get = ProcAs<PFN_GroundelLiveViews>("Groundel", "GroundelLiveViews");
    return get ? get() : -1;
}

void HubBase::FailViews(int count) const
{
    if (auto set = ProcAs<PFN_GroundelFailViews>("Groundel", "GroundelFailViews"))
        set(count);
}

int HubBase::LiveParts(const std::string& library) const
{
    // The export name is built from the library's: "Condara" asks for "CondaraLiveParts".
    auto count = ProcAs<int (*)()>(library.c_str(), (library + "LiveParts").c_str());
    return count ? count() : -1;
}

std::vector<BellvarSubscription> HubBase::Subscriptions() const
{
    auto list = ProcAs<PFN_BellvarListSubscriptions>("Bellvar", "BellvarListSubscriptions");
    if (!m_pEventServer || !list)
        return {};
    // Counts first, then fills, so nothing may subscribe or unsubscribe between the two calls.
    std::vector<BellvarSubscription> live(static_cast<size_t>(list(m_pEventServer, nullptr, 0)));
    list(m_pEventServer, live.data(), static_cast<int>(live.size()));
    return live;
}

// Compares addresses without following them, so it can be asked about a thing that is already
// gone. A subscription with the thing as both source and sink counts once.
int HubBase::SubscriptionsNaming(const void* thing) const
{
    int count = 0;
    for (const BellvarSubscription& s : Subscriptions())
        if (s.source == thing || s.sink == thing)
            ++count;
    return count;
}

void HubBase::SetClock(DWORD now)
{
    if (auto set = ProcAs<PFN_TickrowSetTestClock>("Tickrow", "TickrowSetTestClock"))
        set(m_TimerAxisHelper.m_pTimerAxis, now);
}

std::vector<std::string> HubBase::TakeTrace()
{
    // The texts must be taken before the lines are cleared, since they are made from them.
    std::vector<std::string> texts = trace.Texts();
    trace.lines.clear();
    return texts;
}

// A snapshot of borrowed pointers: the caller releases none of them, and an entry is of no use
// once its container has ended.
std::vector<IContainer*> HubBase::Containers() const
{
    auto list = ProcAs<PFN_HoldcaskListContainers>("Holdcask", "HoldcaskListContainers");
    if (!m_pContainers || !list)
        return {};
    std::vector<IContainer*> live(static_cast<size_t>(list(m_pContainers, nullptr, 0)));
    list(m_pContainers, live.data(), static_cast<int>(live.size()));
    return live;
}

int HubBase::LiveContainers() const
{
    auto count = ProcAs<PFN_HoldcaskLiveContainers>("Holdcask", "HoldcaskLiveContainers");
    return count ? count() : -1;
}

// FALSE can mean that the hook refused the goods or that it was not found; the same holds for
// Offer and IsActive.
BOOL HubBase::Put(IContainer* container, const HoldcaskGoods& goods) const
{
    auto put = ProcAs<PFN_HoldcaskPutGoods>("Holdcask", "HoldcaskPutGoods");
    return put ? put(container, &goods) : FALSE;
}

BOOL HubBase::Offer(IContainer* container, WORD message, const HoldcaskGoods& goods) const
{
    auto offer = ProcAs<PFN_HoldcaskOfferGoods>("Holdcask", "HoldcaskOfferGoods");
    return offer ? offer(container, message, &goods) : FALSE;
}

void HubBase::SetRefusedBits(IContainer* container, int bits) const
{
    if (auto set = ProcAs<PFN_HoldcaskSetRefusedBits>("Holdcask", "HoldcaskSetRefusedBits"))
        set(container, bits);
}

void HubBase::SetFlag(IContainer* container, int flag) const
{
    if (auto set = ProcAs<PFN_HoldcaskSetFlag>("Holdcask", "HoldcaskSetFlag"))
        set(container, flag);
}

std::vector<DWORD> HubBase::CreateWords(IContainer* container) const
{
    auto get = ProcAs<PFN_HoldcaskCreateContext>("Holdcask", "HoldcaskCreateContext");
    // Read only after the hook has reported success; otherwise the result is an empty list and not
    // three words.
    SCONTAINER_CREATE_CONTEXT context;
    if (!get || !get(container, &context))
        return {};
    return {context.dwWord3, context.dwWord4, context.dwWord5};
}

int HubBase::EndedActive() const
{
    auto get = ProcAs<PFN_HoldcaskEndedActive>("Holdcask", "HoldcaskEndedActive");
    return get ? get() : -1;
}

BOOL HubBase::IsActive(IContainer* container) const
{
    auto active = ProcAs<PFN_HoldcaskIsActive>("Holdcask", "HoldcaskIsActive");
    return active ? active(container) : FALSE;
}

// The network link is set before the event server and the timer axis are made, so it is already in
// place when they start.
TestHub::TestHub(HubOptions options)
{
    m_pNetLink = &netLink;
    if (options.eventServer)
        MakeEventServer();
    if (options.timerAxis)
        MakeTimerAxis();
}

BOOL EventListener::OnVote(IEvent* event)
{
    // Recorded before answering, so refused votes appear in the list too.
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
    // Only the low 16 bits of the message id are kept: 0x10005 is stored as 5. The data pointer is
    // borrowed and not copied, so look at it only while the sender's data still exists.
    Heard h{kind, static_cast<WORD>(event->GetMsgID() & 0xFFFF), event->GetSource(), nullptr, 0};
    h.data = event->GetData(&h.length);
    heard.push_back(h);
}

// Passing this converts it to a different base class for each kind, so the three sinks have
// different addresses. The source type and source are the same for all three.
void EventListener::Listen(IEventServer* server, WORD message, BYTE srcType, void* source)
{
    server->SubscribeVote(this, message, srcType, source, "Test::Listen");
    server->SubscribeAction(this, message, srcType, source, "Test::Listen");
    server->SubscribeResponse(this, message, srcType, source, "Test::Listen");
}

CountingThing::CountingThing(DWORD classId)
{
    info.SetThingClassID(classId);
    if (classId == THINGCLASS_ACTOR || classId == THINGCLASS_MONSTER)
        info.SetCreature();
    // The second half carries the class id in its upper 16 bits: class 1 gives 0x10000. Two things
    // of one class therefore share a uid, and a HubThingTable keeps only the first of them.
    uid = {0x1234, classId << 16};
}

// If the library or its export is missing, m_create stays null. Create calls it unchecked, so ask
// Loaded first when that can happen.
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

// May be called early and again by the destructor, since the cleared handle skips the second
// unload. The result is false while something else in the process still holds the library. Release
// what the factory made, and the factory, before calling it.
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

bool IsMapped(const char* fileName)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    // Each line of the Linux maps file ends with the mapped path. The leading slash makes the
    // whole file name match: "/lib/libEntrava.so" does, "/lib/mylibEntrava.so" does not. If the
    // file cannot be opened, the answer is false.
    std::string name = std::string("/") + fileName;
    while (std::getline(maps, line))
        if (line.size() >= name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0)
            return true;
    return false;
}

std::vector<unsigned char> Bytes(std::initializer_list<int> values)
{
    std::vector<unsigned char> bytes;
    // Keeps the low byte of each value, so 256 becomes 0 and -1 becomes 0xFF.
    for (int v : values)
        bytes.push_back(static_cast<unsigned char>(v));
    return bytes;
}
} // namespace things_test
