// Chat service stand-in: creates the object and deletes it on Release.
#include "outside/Chirrum/IChatService.h"
#include "include/shell/IChatMgr.h"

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
    // The panes draw nothing: the lines are only kept. Once the panes are up
    // (their first frame) they ask for their window, as the chat client does
    // when its user interface has loaded.
    void Draw(ICanvas*) override
    {
        if (m_pChatMgr && !m_bShown)
        {
            m_bShown = true;
            m_pChatMgr->Show(SW_SHOW);
        }
    }
    void AddMessage(int channel, const char* text) override
    {
        m_lines.push_back({channel, text ? text : ""});
    }
    const std::vector<std::pair<int, std::string>>& Lines() const { return m_lines; }
    // Asked to show the chat window at the next frame; never to switch its style.
    void SetChatMgr(IChatMgr* manager) override
    {
        m_pChatMgr = manager;
        m_bShown = false;
    }
    IChatMgr* GetChatMgr() const { return m_pChatMgr; }

  private:
    IChatMgr* m_pChatMgr = nullptr;
    bool m_bShown = false;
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
