// Controller stand-in: declines input, keeps the data receivers and plays the
// server session file to them during the message loop.
#include "outside/Logvane/ITrace.h"
#include "outside/common/HexBytes.h"
#include "outside/Steerly/IController.h"
#include "platform/include/PlatformControl.h"
#include "include/shell/IDataReceiver.h"
#include "include/shell/IGlobal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
// Loads a timed script from session.txt when the controller is constructed and replays it from the
// message loop, where each SetBusy call with a true value runs the steps whose time has come. A
// step either posts a window message to the hub's window or goes to the receiver registered under
// kind 5 and the step's sub-id. Results are tallied by message name and printed on destruction. A
// receiver must be registered before its step falls due, because a step without one is counted and
// dropped, not retried.
struct SessionStep
{
    // Milliseconds since the controller was constructed.
    DWORD time;
    int subId; // 0: close the window, -2: the screenshot key
    std::string name;
    std::vector<BYTE> bytes;
};

// The server messages of class 5 by the names the session file uses.
const std::pair<const char*, int> kMessageNames[] = {
    {"private-context", 1}, {"public-context", 2}, {"change-map", 4}, {"main-action", 5}, {"count-fee", 11},
};

// Two digits a byte, blanks between pairs; anything else refuses the line.
bool ParseHex(const std::string& text, std::vector<BYTE>& bytes)
{
    return ParseHexBytes(text, bytes);
}

class CController final : public IController
{
  public:
    explicit CController(IGlobal* hub) : m_pHub(hub), m_dwStart(GetTickCount())
    {
        LoadSession("session.txt");
    }
    // The end of the session: one line on standard output, so that whoever
    // runs the program sees at once what it did.
    ~CController() { PrintSummary(); }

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
    BOOL RegisterDataReceiver(IDataReceiver* receiver, int kind, int subId) override
    {
        if (!receiver)
            return FALSE;
        // A second registration for the same pair replaces the first. The pointer is borrowed and
        // has no removal here, so the receiver must stay alive while steps or Deliver can reach
        // it.
        m_receivers[{kind, subId}] = receiver;
        return TRUE;
    }

    int Deliver(int kind, int subId, const void* data, DWORD length)
    {
        auto receiver = m_receivers.find({kind, subId});
        return receiver == m_receivers.end() ? -1 : receiver->second->OnReceived(data, length);
    }

  private:
    void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        // vsnprintf cuts longer messages to 511 characters plus the terminator.
        char line[512];
        va_list args;
        va_start(args, format);
        vsnprintf(line, sizeof line, format, args);
        va_end(args);
        ITrace* trace = m_pHub ? m_pHub->m_TraceHelper.m_pTrace : nullptr;
        if (trace)
            trace->Output(line, 0x008000, 9, 0, 1, 1);
        else
            fprintf(stderr, "%s\n", line);
    }

    void LoadSession(const char* name)
    {
        const size_t kMaxSessionBytes = 64u << 20;
        std::string text;
        bool notRegular = false;
        if (!PlatformReadRegularFile(PlatformResolvePath(name), text, kMaxSessionBytes, &notRegular))
        {
            // Other read failures, such as an absent file, pass silently and leave the session
            // empty.
            if (notRegular)
                fprintf(stderr, "Steerly: %s is not a regular file: no session played\n", name);
            return;
        }
        std::istringstream file(text);
        std::string line;
        int number = 0;
        while (std::getline(file, line))
        {
            // getline splits at the line feed only, so a CRLF file would otherwise carry the
            // carriage return into the hex text.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Counted before blank and comment lines are skipped, so a reported number matches the
            // file.
            ++number;
            std::istringstream fields(line);
            std::string first, action;
            if (!(fields >> first) || first[0] == '#')
                continue;
            SessionStep step;
            uint32_t time = 0;
            bool good = ParseDecimal32(first, time) && static_cast<bool>(fields >> action);
            step.time = time;
            step.name = action;
            // -1 means no known action matched; such a step is reported below and never stored.
            step.subId = -1;
            if (good && action == "close")
                step.subId = 0;
            if (good && action == "screenshot")
                step.subId = kScreenshot;
            for (const auto& [messageName, subId] : kMessageNames)
                if (good && action == messageName)
                    step.subId = subId;
            std::string rest;
            std::getline(fields, rest);
            // Only positive sub-ids carry bytes, so text after close or screenshot is ignored. The
            // line "1500 change-map 01 20" becomes time 1500, sub-id 4 and two bytes.
            if (!good || step.subId == -1 || (step.subId > 0 && !ParseHex(rest, step.bytes)))
            {
                fprintf(stderr, "Steerly: session line %d not understood: %s\n", number, line.c_str());
                continue;
            }
            m_steps.push_back(step);
        }
    }

    void PlayDueSteps()
    {
        // Unsigned subtraction survives the tick counter's wrap: a start of 0xFFFFFF00 and a
        // reading of 0x00000100 give 512.
        DWORD now = GetTickCount() - m_dwStart;
        // Steps play in file order, not sorted by time: with 500 followed by 200, the second waits
        // until 500 too.
        while (m_next < m_steps.size() && m_steps[m_next].time <= now)
        {
            // m_next moves on before the delivery, so a receiver that re-enters SetBusy does not
            // play this step again.
            const SessionStep step = m_steps[m_next++]; // a receiver may add no steps, but keep a copy
            if (step.subId == 0)
            {
                // Posted, not sent: further steps due in this pass still run before the window
                // handles the close.
                if (m_pHub)
                    PostMessageA(m_pHub->m_hWnd, WM_CLOSE, 0, 0);
                continue;
            }
            if (step.subId == kScreenshot)
            {
                if (m_pHub)
                    PostMessageA(m_pHub->m_hWnd, WM_KEYUP, VK_SNAPSHOT, 0);
                continue;
            }
            // Creates the entry even when nobody listens, so the name still appears in the
            // summary. Map references stay valid if a nested pass adds other names.
            SCounts& counts = m_counts[step.name];
            auto receiver = m_receivers.find({5, step.subId});
            if (receiver == m_receivers.end())
            {
                ++counts.unheard;
                Trace("Steerly: %s (%u bytes): no receiver", step.name.c_str(),
                      static_cast<unsigned>(step.bytes.size()));
                continue;
            }
            // The bytes belong to this iteration's copy, so the pointer is good only during the
            // call.
            BOOL result =
                receiver->second->OnReceived(step.bytes.data(), static_cast<DWORD>(step.bytes.size()));
            ++(result ? counts.accepted : counts.refused);
            Trace("Steerly: %s (%u bytes) -> %d", step.name.c_str(), static_cast<unsigned>(step.bytes.size()),
                  result);
        }
    }

    void PrintSummary() const
    {
        // Close and screenshot steps are not tallied, so a session made only of those prints
        // nothing.
        if (m_counts.empty())
            return;
        std::string line = "Steerly: session:";
        const char* separator = " ";
        // Walking the table keeps its order instead of the map's alphabetical one.
        for (const auto& [name, subId] : kMessageNames)
        {
            auto counts = m_counts.find(name);
            if (counts == m_counts.end())
                continue;
            const SCounts& c = counts->second;
            char part[160];
            // Delivered is accepted plus refused; steps without a receiver are added separately,
            // as in "count-fee 0 delivered, 0 accepted, 0 refused, 1 without receiver".
            snprintf(part, sizeof part, "%s%s %d delivered, %d accepted, %d refused", separator, name,
                     c.accepted + c.refused, c.accepted, c.refused);
            line += part;
            if (c.unheard)
                line += ", " + std::to_string(c.unheard) + " without receiver";
            separator = "; ";
        }
        printf("%s\n", line.c_str());
        fflush(stdout);
    }

    static const int kScreenshot = -2;
    struct SCounts
    {
        int accepted = 0;
        int refused = 0;
        int unheard = 0;
    };

    IGlobal* m_pHub;
    DWORD m_dwStart;
    std::map<std::string, SCounts> m_counts;
    std::vector<SessionStep> m_steps;
    // Index of the first step not yet played; it only grows.
    size_t m_next = 0;
    std::map<std::pair<int, int>, IDataReceiver*> m_receivers;
};
} // namespace

extern "C" BOOL dllCreateController(IGlobal* hub, IController** holder)
{
    if (!holder)
        return FALSE;
    *holder = new CController(hub);
    return TRUE;
}

// For tests: hands a message to the receiver registered for (kind, subId); -1 without one.
extern "C" int SteerlyDeliver(IController* controller, int kind, int subId, const void* data, DWORD length)
{
    // The cast is unchecked, so the controller must come from dllCreateController.
    return controller ? static_cast<CController*>(controller)->Deliver(kind, subId, data, length) : -1;
}
