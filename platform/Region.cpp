// Regions: sets of pixels kept as horizontal bands of spans, combined with
// the set operations, and the window regions that shape windows.
#include "platform/GdiInternal.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {
namespace {
using Spans = std::vector<std::pair<LONG, LONG>>;

// Spans are half-open: {0, 10} holds 0 but not 10. The index only moves forward, so calls that
// share one must pass rising x; that makes a full walk linear in the number of spans.
bool Inside(const Spans& spans, size_t& at, LONG x)
{
    while (at < spans.size() && spans[at].second <= x)
        ++at;
    return at < spans.size() && spans[at].first <= x;
}

// An unknown mode acts as a copy of the first operand. Region::Combine deals with RGN_COPY before
// it gets here.
bool Apply(int mode, bool a, bool b)
{
    switch (mode)
    {
    case RGN_AND:
        return a && b;
    case RGN_OR:
        return a || b;
    case RGN_XOR:
        return a != b;
    case RGN_DIFF:
        return a && !b;
    default:
        return a;
    }
}

// The operation on two span lists of one band.
Spans CombineSpans(const Spans& a, const Spans& b, int mode)
{
    // Neither list changes between two neighbouring edges, so testing the left end decides the
    // whole piece. For {0, 10} XOR {5, 15} the edges are 0, 5, 10, 15; the middle piece is in both
    // lists and drops out, leaving {0, 5} and {10, 15}.
    std::vector<LONG> edges;
    edges.reserve(2 * (a.size() + b.size()));
    for (const auto& s : a)
        edges.insert(edges.end(), {s.first, s.second});
    for (const auto& s : b)
        edges.insert(edges.end(), {s.first, s.second});
    std::sort(edges.begin(), edges.end());
    // Without this, an edge found in both lists would make a piece of zero width.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    Spans result;
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i)
    {
        LONG x0 = edges[i];
        LONG x1 = edges[i + 1];
        if (!Apply(mode, Inside(a, ia, x0), Inside(b, ib, x0)))
            continue;
        // Touching pieces are joined, so each set of pixels has just one span list.
        // Region::Normalise and operator== compare lists directly and depend on that.
        if (!result.empty() && result.back().second == x0)
            result.back().second = x1;
        else
            result.push_back({x0, x1});
    }
    return result;
}

// Sorted, merged spans from any list of intervals.
Spans Merge(Spans spans)
{
    std::sort(spans.begin(), spans.end());
    Spans result;
    for (const auto& s : spans)
    {
        // Touching intervals join as well: {0, 5} and {5, 9} become {0, 9}. The max matters when
        // one lies inside another, as {2, 5} in {0, 10}, where the end must not shrink.
        if (!result.empty() && s.first <= result.back().second)
            result.back().second = std::max(result.back().second, s.second);
        else
            result.push_back(s);
    }
    return result;
}
} // namespace

// A rectangle without width or height gives the empty region, which has no bands.
Region Region::FromRect(LONG left, LONG top, LONG right, LONG bottom)
{
    Region region;
    if (left < right && top < bottom)
        region.m_bands.push_back({top, bottom, {{left, right}}});
    return region;
}

// Takes rectangles in any order, overlapping or not, and sweeps from top to bottom. Each stretch
// between neighbouring top and bottom edges becomes one band. For (0,0,10,10) and (5,5,15,15) the
// bands are 0-5 with {0, 10}, 5-10 with {0, 15} and 10-15 with {5, 15}.
Region Region::FromRects(const RECT* rects, size_t count)
{
    std::vector<RECT> valid;
    for (size_t i = 0; i < count; ++i)
        if (rects[i].left < rects[i].right && rects[i].top < rects[i].bottom)
            valid.push_back(rects[i]);
    // Sorted by top so that the sweep can pick up rectangles with a single forward index.
    std::sort(valid.begin(), valid.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
    std::vector<LONG> edges;
    for (const RECT& r : valid)
        edges.insert(edges.end(), {r.top, r.bottom});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    Region region;
    // Rectangles that cover the current stretch. The pointers lead into valid, which must not grow
    // or be reordered from here on.
    std::vector<const RECT*> active;
    size_t next = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i)
    {
        LONG y0 = edges[i];
        LONG y1 = edges[i + 1];
        while (next < valid.size() && valid[next].top <= y0)
            active.push_back(&valid[next++]);
        // Every top and bottom is an edge, so a rectangle that survives this step covers the
        // stretch from y0 to y1 completely.
        active.erase(
            std::remove_if(active.begin(), active.end(), [&](const RECT* r) { return r->bottom <= y0; }),
            active.end());
        Spans spans;
        for (const RECT* r : active)
            spans.push_back({r->left, r->right});
        // Rows that no rectangle covers get no band; a gap between bands stands for empty rows.
        if (!spans.empty())
            region.m_bands.push_back({y0, y1, Merge(std::move(spans))});
    }
    region.Normalise();
    return region;
}

// Works like CombineSpans one dimension up: cuts the rows at every band edge of both regions, then
// combines the spans of each stretch. The operands are only read, and b plays no part for
// RGN_COPY.
Region Region::Combine(const Region& a, const Region& b, int mode)
{
    if (mode == RGN_COPY)
        return a;
    std::vector<LONG> edges;
    for (const Band& band : a.m_bands)
        edges.insert(edges.end(), {band.top, band.bottom});
    for (const Band& band : b.m_bands)
        edges.insert(edges.end(), {band.top, band.bottom});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Stands for the spans of a region that has no band at the current rows. Being a named object
    // of the same type, it lets sa and sb bind by reference without copying a list.
    static const Spans kNone;
    Region result;
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i)
    {
        LONG y0 = edges[i];
        LONG y1 = edges[i + 1];
        while (ia < a.m_bands.size() && a.m_bands[ia].bottom <= y0)
            ++ia;
        while (ib < b.m_bands.size() && b.m_bands[ib].bottom <= y0)
            ++ib;
        // After the skipping above, the band at the index ends below y0. If it also starts at or
        // above y0 it covers the whole stretch; otherwise the rows lie in a gap.
        const Spans& sa = ia < a.m_bands.size() && a.m_bands[ia].top <= y0 ? a.m_bands[ia].spans : kNone;
        const Spans& sb = ib < b.m_bands.size() && b.m_bands[ib].top <= y0 ? b.m_bands[ib].spans : kNone;
        Spans spans = CombineSpans(sa, sb, mode);
        if (!spans.empty())
            result.m_bands.push_back({y0, y1, std::move(spans)});
    }
    result.Normalise();
    return result;
}

// Brings the bands to their one standard form: no empty band, and touching bands with equal spans
// joined, so 0-5 and 5-9 with the same spans become 0-9. Expects them sorted from top to bottom
// without overlap. Kind and operator== rely on this form.
void Region::Normalise()
{
    std::vector<Band> bands;
    for (Band& band : m_bands)
    {
        if (band.spans.empty() || band.top >= band.bottom)
            continue;
        if (!bands.empty() && bands.back().bottom == band.top && bands.back().spans == band.spans)
            bands.back().bottom = band.bottom;
        else
            bands.push_back(std::move(band));
    }
    m_bands = std::move(bands);
}

// Null means the row is empty. The pointer leads into the region and is good only until its bands
// change.
const std::vector<std::pair<LONG, LONG>>* Region::SpansAt(LONG y) const
{
    // Finds the first band that ends below y, which works because the bands are sorted and
    // disjoint. With bands 0-5 and 8-12, y = 5 finds the second; its top 8 is past 5, so the row
    // lies in the gap.
    auto band = std::upper_bound(m_bands.begin(), m_bands.end(), y,
                                 [](LONG value, const Band& b) { return value < b.bottom; });
    return band == m_bands.end() || band->top > y ? nullptr : &band->spans;
}

// Left and top edges belong to the region, right and bottom edges do not.
bool Region::Contains(LONG x, LONG y) const
{
    if (const auto* spans = SpansAt(y))
        for (const auto& span : *spans)
            if (x >= span.first && x < span.second)
                return true;
    return false;
}

RECT Region::Box() const
{
    if (m_bands.empty())
        return {0, 0, 0, 0};
    RECT box = {std::numeric_limits<LONG>::max(), m_bands.front().top, std::numeric_limits<LONG>::min(),
                m_bands.back().bottom};
    // Top and bottom come straight from the first and last band, but any band may reach furthest
    // left or right. front() and back() need a span in each band, which Normalise guarantees.
    for (const Band& band : m_bands)
    {
        box.left = std::min(box.left, band.spans.front().first);
        box.right = std::max(box.right, band.spans.back().second);
    }
    return box;
}

// Joined bands make this test enough: a rectangle put together from an upper and a lower half ends
// up as one band with one span and counts as simple.
int Region::Kind() const
{
    if (m_bands.empty())
        return NULLREGION;
    return m_bands.size() == 1 && m_bands[0].spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// One rectangle per span, from top to bottom and left to right within a band. They do not overlap,
// and FromRects builds an equal region from them.
std::vector<RECT> Region::Rects() const
{
    std::vector<RECT> rects;
    for (const Band& band : m_bands)
        for (const auto& span : band.spans)
            rects.push_back({span.first, band.top, span.second, band.bottom});
    return rects;
}

// Shifting everything by the same amount keeps order, gaps and widths, so the bands need no
// Normalise afterwards.
void Region::Offset(LONG dx, LONG dy)
{
    for (Band& band : m_bands)
    {
        band.top += dy;
        band.bottom += dy;
        for (auto& span : band.spans)
        {
            span.first += dx;
            span.second += dx;
        }
    }
}

// Comparing band by band is enough because equal sets of pixels have equal bands in the standard
// form.
bool Region::operator==(const Region& other) const
{
    if (m_bands.size() != other.m_bands.size())
        return false;
    for (size_t i = 0; i < m_bands.size(); ++i)
        if (m_bands[i].top != other.m_bands[i].top || m_bands[i].bottom != other.m_bands[i].bottom ||
            m_bands[i].spans != other.m_bands[i].spans)
            return false;
    return true;
}
} // namespace platform

using platform::FindRegion;
using platform::GdiLock;
using platform::Region;
using platform::RegionObject;

namespace {
// Wraps the region in a new GDI object and returns its handle. Both callers already hold GdiLock.
HRGN NewRegion(Region region)
{
    auto* object = new RegionObject;
    object->region = std::move(region);
    return static_cast<HRGN>(platform::AddGdiObject(object));
}
} // namespace

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom)
{
    // Win32 orders the corners itself.
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    // Equal corners on either axis still give a valid handle, to an empty region.
    return NewRegion(Region::FromRect(std::min(left, right), std::min(top, bottom), std::max(left, right),
                                      std::max(top, bottom)));
}

HRGN WINAPI ExtCreateRegion(const void* transform, DWORD size, const RGNDATA* data)
{
    // Only the plain list of rectangles, without a transformation.
    if (transform || !data || size < sizeof(RGNDATAHEADER) || data->rdh.iType != RDH_RECTANGLES ||
        data->rdh.dwSize < sizeof(RGNDATAHEADER) || data->rdh.dwSize > size ||
        data->rdh.nCount > (size - data->rdh.dwSize) / sizeof(RECT))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The count was checked by dividing the room left after the header, not by multiplying, so a
    // huge nCount cannot wrap around and pass.
    std::vector<RECT> rects(data->rdh.nCount);
    // The rectangles start at dwSize, so a header longer than RGNDATAHEADER is skipped in full.
    if (!rects.empty())
        memcpy(rects.data(), reinterpret_cast<const char*>(data) + data->rdh.dwSize,
               rects.size() * sizeof(RECT));
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    return NewRegion(Region::FromRects(rects.data(), rects.size()));
}

int WINAPI CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode)
{
    // Held from the lookups to the end, because the pointers from FindRegion are used after they
    // are returned.
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    RegionObject* target = FindRegion(destination);
    RegionObject* a = FindRegion(source1);
    // RGN_COPY needs no second source; using a in its place lets the null test below cover both
    // cases.
    RegionObject* b = mode == RGN_COPY ? a : FindRegion(source2);
    if (!target || !a || !b || mode < RGN_AND || mode > RGN_COPY)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return RGN_ERROR;
    }
    // The destination may also be one of the sources: Combine finishes a separate region before
    // the assignment replaces the old one.
    target->region = Region::Combine(a->region, b->region, mode);
    return target->region.Kind();
}

BOOL WINAPI PtInRegion(HRGN region, int x, int y)
{
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    RegionObject* object = FindRegion(region);
    return object && object->region.Contains(x, y);
}

BOOL WINAPI EqualRgn(HRGN a, HRGN b)
{
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    RegionObject* first = FindRegion(a);
    RegionObject* second = FindRegion(b);
    return first && second && first->region == second->region;
}

// An empty region is no error: the box is all zeros and the result is NULLREGION. RGN_ERROR is
// left for an unknown handle or a null box.
int WINAPI GetRgnBox(HRGN region, LPRECT box)
{
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    RegionObject* object = FindRegion(region);
    if (!object || !box)
        return RGN_ERROR;
    *box = object->region.Box();
    return object->region.Kind();
}

int WINAPI OffsetRgn(HRGN region, int dx, int dy)
{
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    RegionObject* object = FindRegion(region);
    if (!object)
        return RGN_ERROR;
    object->region.Offset(dx, dy);
    return object->region.Kind();
}

// Meant to be called twice: with null data it returns the bytes needed, then with a buffer of that
// size it fills it. The output has the layout that ExtCreateRegion reads.
DWORD WINAPI GetRegionData(HRGN region, DWORD size, RGNDATA* data)
{
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    RegionObject* object = FindRegion(region);
    if (!object)
        return 0;
    std::vector<RECT> rects = object->region.Rects();
    DWORD needed = static_cast<DWORD>(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    if (!data)
        return needed;
    // A buffer that is too small is left untouched.
    if (size < needed)
    {
        SetLastError(ERROR_MORE_DATA);
        return 0;
    }
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(rects.size());
    // Counts the bytes of the rectangles alone, without the header.
    data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    data->rdh.rcBound = object->region.Box();
    if (!rects.empty())
        memcpy(reinterpret_cast<char*>(data) + sizeof(RGNDATAHEADER), rects.data(),
               rects.size() * sizeof(RECT));
    return needed;
}

int WINAPI SelectClipRgn(HDC dc, HRGN region)
{
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    platform::DeviceContext* context = platform::FindDc(dc);
    if (!context)
        return RGN_ERROR;
    // The DC keeps a copy: the caller still owns the region.
    if (!region)
    {
        // A null region lifts the clip. That differs from an empty region, which sets clipped and
        // leaves no pixel inside the clip.
        context->clipped = false;
        context->clip = Region();
        return SIMPLEREGION;
    }
    RegionObject* object = FindRegion(region);
    if (!object)
        return RGN_ERROR;
    context->clipped = true;
    context->clip = object->region;
    return context->clip.Kind();
}

int WINAPI SetWindowRgn(HWND window, HRGN region, BOOL)
{
    std::lock_guard<std::recursive_mutex> guard(GdiLock());
    // A null region is allowed and is passed on as it is; a region handle that is not null must be
    // known.
    if (!IsWindow(window) || (region && !FindRegion(region)))
    {
        SetLastError(region ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    platform::AdoptWindowRegion(window, region);
    return 1;
}
