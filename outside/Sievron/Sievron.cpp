// Keyword filter stand-in: it has no word list, so filtering copies the text.
// The client never frees a filter; the library frees them when it is unloaded.
#include "outside/Sievron/IWordFilter.h"

#include <atomic>
#include <memory>
#include <vector>

namespace {
std::atomic<int> g_live{0};

class CWordFilter final : public IWordFilter
{
  public:
    CWordFilter() { ++g_live; }
    ~CWordFilter() { --g_live; }

    BOOL Filter(const char* text, char* output, int length, int) override
    {
        if (!text || !output)
            return FALSE;
        int copied = 0;
        while (copied < length && text[copied])
        {
            output[copied] = text[copied];
            ++copied;
        }
        output[copied] = '\0';
        return TRUE;
    }
};

std::vector<std::unique_ptr<CWordFilter>> g_filters;
} // namespace

extern "C" BOOL CreateSievron(IWordFilter** out)
{
    if (!out)
        return 0;
    g_filters.push_back(std::make_unique<CWordFilter>());
    *out = g_filters.back().get();
    return 1;
}

// For tests: filters created and not yet freed.
extern "C" int SievronLiveObjects()
{
    return g_live;
}
