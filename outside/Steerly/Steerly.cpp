// Controller stand-in: declines input, keeps receivers, plays the session file.
#include "outside/Steerly/IController.h"
#include "platform/include/PlatformControl.h"
#include "shell/IGlobal.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct SessionStep
{
    DWORD time;
    std::string action;
};

class CController final : public IController
{
public:
    explicit CController(IGlobal* hub) : m_pHub(hub), m_dwStart(GetTickCount()) { LoadSession("session.txt"); }

    void SetBusy(BOOL busy) override
    {
        if (busy)
            PlayDueSteps();
    }
    int OnLButtonUp(WPARAM, LPARAM) override { return 1; }
    int OnLButtonDown(WPARAM, LPARAM) override { return 1; }
    int OnRButtonDown(WPARAM, LPARAM) override { return 1; }
    int OnRButtonUp(WPARAM, LPARAM) override { return 1; }
    int OnMouseMove(WPARAM, LPARAM) override { return 1; }
    int OnKeyDown(WPARAM, LPARAM) override { return 1; }
    int OnKeyUp(WPARAM, LPARAM) override { return 1; }
    int OnCommand(int, intptr_t, intptr_t) override { return 1; }
    void Release() override { delete this; }
    BOOL RegisterDataReceiver(IDataReceiver* receiver, int, int) override
    {
        m_receivers.push_back(receiver);
        return receiver != nullptr;
    }

private:
    void LoadSession(const char* name)
    {
        std::ifstream file(PlatformResolvePath(name));
        std::string line;
        int number = 0;
        while (std::getline(file, line))
        {
            ++number;
            std::istringstream fields(line);
            std::string first;
            if (!(fields >> first) || first[0] == '#')
                continue;
            SessionStep step;
            char* end = nullptr;
            step.time = static_cast<DWORD>(strtoul(first.c_str(), &end, 10));
            if (*end != '\0' || !(fields >> step.action) || step.action != "close")
            {
                fprintf(stderr, "Steerly: session line %d not understood: %s\n", number, line.c_str());
                continue;
            }
            m_steps.push_back(step);
        }
    }

    void PlayDueSteps()
    {
        DWORD now = GetTickCount() - m_dwStart;
        while (m_next < m_steps.size() && m_steps[m_next].time <= now)
        {
            const SessionStep& step = m_steps[m_next++];
            if (step.action == "close" && m_pHub)
                PostMessageA(m_pHub->m_hWnd, WM_CLOSE, 0, 0);
        }
    }

    IGlobal* m_pHub;
    DWORD m_dwStart;
    std::vector<SessionStep> m_steps;
    size_t m_next = 0;
    std::vector<IDataReceiver*> m_receivers;
};
} // namespace

extern "C" BOOL dllCreateController(IGlobal* hub, IController** holder)
{
    if (!holder)
        return FALSE;
    *holder = new CController(hub);
    return TRUE;
}
