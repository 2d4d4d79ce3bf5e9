// Chat service stand-in: creates the object and deletes it on Release.
#include "outside/Chirrum/IChatService.h"

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace {
std::atomic<int> g_live{0};

class CChatService final : public IChatService
{
  public:
    CChatService() { ++g_live; }
    ~CChatService() { --g_live; }
    void Release() override { delete this; }
    // The panes draw nothing: the lines are only kept.
    void Draw(ICanvas*) override {}
    void AddMessage(int channel, const char* text) override
    {
        m_lines.push_back({channel, text ? text : ""});
    }
    const std::vector<std::pair<int, std::string>>& Lines() const { return m_lines; }
    // Kept only: this stand-in's panes never ask to switch or show.
    void SetChatMgr(IChatMgr* manager) override { m_pChatMgr = manager; }
    IChatMgr* GetChatMgr() const { return m_pChatMgr; }

  private:
    IChatMgr* m_pChatMgr = nullptr;
    std::vector<std::pair<int, std::string>> m_lines;
};
} // namespace

extern "C" BOOL CreateChirrum(DWORD version, IGlobal*, IChatService** out)
{
    if (version != 1 || !out)
        return 0;
    *out = new CChatService;
    return 1;
}

// For tests: services created and not yet released.
extern "C" int ChirrumLiveObjects()
{
    return g_live;
}

// For tests: the chat window manager the service was given, or null.
extern "C" IChatMgr* ChirrumChatMgr(IChatService* service)
{
    auto* chat = dynamic_cast<CChatService*>(service);
    return chat ? chat->GetChatMgr() : nullptr;
}

// For tests: how many lines the service was given, and the text and channel
// of one of them (null past the end).
extern "C" int ChirrumLineCount(IChatService* service)
{
    auto* chat = dynamic_cast<CChatService*>(service);
    return chat ? static_cast<int>(chat->Lines().size()) : 0;
}

extern "C" const char* ChirrumLine(IChatService* service, int index, int* channel)
{
    auto* chat = dynamic_cast<CChatService*>(service);
    if (!chat || index < 0 || index >= static_cast<int>(chat->Lines().size()))
        return nullptr;
    if (channel)
        *channel = chat->Lines()[index].first;
    return chat->Lines()[index].second.c_str();
}
