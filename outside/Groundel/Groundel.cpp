// Item class factory stand-in: it makes map-item views that remember what
// they were told, for the client's tests to look at (GroundelTestHooks.h).
// They draw nothing.
#include "outside/Groundel/GroundelTestHooks.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Groundel/IMapItemView.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <vector>

namespace {
std::atomic<int> g_live{0};
// A view keeps only its latest calls: the client commands some views every
// frame, and the look for tests must not grow with the run.
const size_t kKeptCalls = 256;
std::atomic<int> g_failViews{0};

// The stall view (type 33) keeps its slogan in property 1, its colour in 3
// and its banner in 4; every other view keeps its name in 3 and its name
// colour in 5.
const int kStallView = 33;
// The map view's tiles, in pixels.
const int kTileWidth = 64;
const int kTileHeight = 32;

class CMapItemView;
std::mutex g_viewLock;
std::set<CMapItemView*> g_views;

class CMapItemView final : public IMapItemView
{
  public:
    CMapItemView(int type, const void* context, int length)
    {
        m_info.type = type;
        m_info.contextLength = length;
        std::memcpy(m_info.context, context,
                    std::min<size_t>(static_cast<size_t>(length), sizeof m_info.context));
        std::lock_guard<std::mutex> guard(g_viewLock);
        g_views.insert(this);
    }
    ~CMapItemView()
    {
        std::lock_guard<std::mutex> guard(g_viewLock);
        g_views.erase(this);
    }

    int Command(int command, intptr_t arg, void* data) override
    {
        SGroundelCall call = Log(GROUNDEL_COMMAND, command, arg, reinterpret_cast<intptr_t>(data));
        // The family name (31) and the war-team head title (43) come as a text in arg.
        if ((command == 31 || command == 43) && arg)
            std::strncpy(call.text, reinterpret_cast<const char*>(arg), sizeof call.text - 1);
        int result = 0;
        if (command == 1 && data)
            SetProperty(static_cast<int>(arg), data, call);
        else if (command == 2 && data)
            result = GetProperty(static_cast<int>(arg), data);
        else if ((command == 11 || command == 25) && arg)
        {
            const int* pair = reinterpret_cast<const int*>(arg);
            m_info.x = pair[0];
            m_info.y = pair[1];
            call.value = Pack(pair[0], pair[1]);
        }
        Keep(call);
        return result;
    }
    void SetThing(IThing* thing) override
    {
        m_info.thing = thing;
        Keep(GROUNDEL_SET_THING, reinterpret_cast<intptr_t>(thing));
    }
    void Release() override { delete this; }
    void GetTile(int* x, int* y) override
    {
        if (x)
            *x = m_info.x;
        if (y)
            *y = m_info.y;
        Keep(GROUNDEL_GET_TILE, 0);
    }
    void SetMarkColor(DWORD colour) override
    {
        m_info.markColour = colour;
        Keep(GROUNDEL_SET_MARK, colour);
    }
    IBitmap* GetImage() override { return nullptr; }
    void AddFlag(DWORD mask) override
    {
        m_info.flags |= mask;
        Keep(GROUNDEL_ADD_FLAG, mask);
    }
    void RemoveFlag(DWORD mask) override
    {
        m_info.flags &= ~mask;
        Keep(GROUNDEL_REMOVE_FLAG, mask);
    }
    void SetActor(IActor* actor) override { Keep(GROUNDEL_SET_ACTOR, reinterpret_cast<intptr_t>(actor)); }

    SGroundelViewInfo m_info{};
    std::deque<SGroundelCall> m_calls;

  private:
    static long long Pack(int x, int y)
    {
        return static_cast<long long>(static_cast<unsigned>(x)) | static_cast<long long>(y) << 32;
    }
    SGroundelCall Log(int slot, int command, intptr_t arg, intptr_t data) const
    {
        SGroundelCall call{};
        call.slot = slot;
        call.command = command;
        call.arg = arg;
        call.data = data;
        return call;
    }
    void Keep(int slot, intptr_t arg) { Keep(Log(slot, 0, arg, 0)); }
    void Keep(const SGroundelCall& call)
    {
        if (m_calls.size() == kKeptCalls)
            m_calls.pop_front();
        m_calls.push_back(call);
    }
    bool IsText(int property) const { return property == (m_info.type == kStallView ? 1 : 3); }
    bool IsColour(int property) const { return property == (m_info.type == kStallView ? 3 : 5); }

    void SetProperty(int property, const void* data, SGroundelCall& call)
    {
        if (IsText(property))
        {
            std::strncpy(call.text, static_cast<const char*>(data), sizeof call.text - 1);
            return;
        }
        if (property == 2)
        {
            const int* pair = static_cast<const int*>(data);
            m_info.x = pair[0];
            m_info.y = pair[1];
            call.value = Pack(pair[0], pair[1]);
        }
        else if (IsColour(property))
        {
            WORD colour;
            std::memcpy(&colour, data, sizeof colour);
            call.value = colour;
        }
        else if (property == 4 && m_info.type == kStallView)
        {
            void* pointer;
            std::memcpy(&pointer, data, sizeof pointer);
            call.value = static_cast<long long>(reinterpret_cast<intptr_t>(pointer));
        }
        else
        {
            int value;
            std::memcpy(&value, data, sizeof value);
            call.value = value;
        }
    }
    // The position answers as property 2, in tiles, and as property 6 (a
    // POINT) in map pixels: the middle of the tile on the map view's grid of
    // 64 x 32, the point the client centres the view on.
    int GetProperty(int property, void* data)
    {
        if (property == 2 || property == 6)
        {
            int pair[2] = {m_info.x, m_info.y};
            if (property == 6)
            {
                pair[0] = static_cast<int>(static_cast<long long>(m_info.x) * kTileWidth + kTileWidth / 2);
                pair[1] = static_cast<int>(static_cast<long long>(m_info.y) * kTileHeight + kTileHeight / 2);
            }
            std::memcpy(data, pair, sizeof pair);
            return 1;
        }
        int zero = 0;
        std::memcpy(data, &zero, sizeof zero);
        return 0;
    }
};

CMapItemView* Known(IMapItemView* view)
{
    std::lock_guard<std::mutex> guard(g_viewLock);
    auto it = g_views.find(static_cast<CMapItemView*>(view));
    return it == g_views.end() ? nullptr : *it;
}

class CItemClassFactory final : public IItemClassFactory
{
  public:
    CItemClassFactory() { ++g_live; }
    ~CItemClassFactory() { --g_live; }
    IMapItemView* CreateView(int type, const void* context, int length) override
    {
        if (!context || length <= 0)
            return nullptr;
        if (g_failViews > 0)
        {
            --g_failViews;
            return nullptr;
        }
        return new CMapItemView(type, context, length);
    }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateItemClassFactory(DWORD version, IItemClassFactory** out, IGlobal*)
{
    if (version != 3 || !out)
        return 0;
    *out = new CItemClassFactory;
    return 1;
}

// For tests: factories created and not yet released.
extern "C" int GroundelLiveObjects()
{
    return g_live;
}

extern "C" BOOL GroundelViewInfo(IMapItemView* view, SGroundelViewInfo* info)
{
    CMapItemView* known = Known(view);
    if (!known || !info)
        return FALSE;
    *info = known->m_info;
    return TRUE;
}

extern "C" int GroundelViewCalls(IMapItemView* view, SGroundelCall* out, int capacity)
{
    CMapItemView* known = Known(view);
    if (!known)
        return -1;
    int count = static_cast<int>(known->m_calls.size());
    for (int i = 0; out && i < count && i < capacity; ++i)
        out[i] = known->m_calls[static_cast<size_t>(i)];
    return count;
}

extern "C" int GroundelLiveViews()
{
    std::lock_guard<std::mutex> guard(g_viewLock);
    return static_cast<int>(g_views.size());
}

extern "C" void GroundelFailViews(int count)
{
    g_failViews = count;
}
