/*
 * Drives the timer axis of Tickrow.dll with a clock that the tests set by hand, so due times are
 * exact and no test has to wait. The library's entry points are looked up once for the suite,
 * while each test asks for its own axis and starts it at 0. Sinks append their firings to one
 * shared list; CheckAt empties it, moves the clock, runs a single check and returns the list,
 * which shows both what fired and in which order. Callbacks hooked into the sinks change timers in
 * the middle of a check.
 */
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/ITimerAxisAux.h"
#include "outside/Tickrow/ITimerSink.h"
#include "outside/Tickrow/TickrowTestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// Every firing of every sink, in the order they happened: "name:id".
std::vector<std::string> g_fired;

// The firing is recorded before the hook runs, so it stands in the list ahead of whatever the hook
// causes. The hook lets a test call back into the axis while a check is running.
class RecordingSink final : public ITimerSink
{
  public:
    explicit RecordingSink(std::string name) : m_name(std::move(name)) {}
    void OnTimer(DWORD timerId) override
    {
        g_fired.push_back(m_name + ":" + std::to_string(timerId));
        if (m_onTimer)
            m_onTimer(timerId);
    }
    std::function<void(DWORD)> m_onTimer;

  private:
    std::string m_name;
};

class Tickrow : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        HMODULE module = LoadLibraryA("Tickrow.dll");
        ASSERT_NE(module, nullptr);
        s_createAxis = reinterpret_cast<PFN_CreateAxis>(GetProcAddress(module, "CreateAxis"));
        s_createAux = reinterpret_cast<PFN_CreateAxisAux>(GetProcAddress(module, "CreateAxisAux"));
        s_setClock = reinterpret_cast<PFN_TickrowSetTestClock>(GetProcAddress(module, "TickrowSetTestClock"));
        ASSERT_NE(s_createAxis, nullptr);
        ASSERT_NE(s_createAux, nullptr);
        ASSERT_NE(s_setClock, nullptr);
    }

    void SetUp() override
    {
        g_fired.clear();
        m_axis = s_createAxis(1);
        ASSERT_NE(m_axis, nullptr);
        // Freezes the clock at 0, so a timer set for 100 is due exactly at 100.
        s_setClock(m_axis, 0);
    }
    void TearDown() override
    {
        // Null when SetUp failed before it got an axis; TearDown runs all the same.
        if (m_axis)
            m_axis->Release();
    }

    // Moves the frozen clock to `now`, runs one check and hands back what fired in it.
    std::vector<std::string> CheckAt(DWORD now)
    {
        g_fired.clear();
        s_setClock(m_axis, now);
        m_axis->OnCheck();
        return g_fired;
    }

    static PFN_CreateAxis s_createAxis;
    static PFN_CreateAxisAux s_createAux;
    static PFN_TickrowSetTestClock s_setClock;
    ITimerAxis* m_axis = nullptr;
};
PFN_CreateAxis Tickrow::s_createAxis;
PFN_CreateAxisAux Tickrow::s_createAux;
PFN_TickrowSetTestClock Tickrow::s_setClock;

using Fired = std::vector<std::string>;

TEST_F(Tickrow, OnlyVersionOneIsServed)
{
    for (DWORD version : {0u, 2u, 0xFFFFFFFFu})
    {
        EXPECT_EQ(s_createAxis(version), nullptr) << version;
        EXPECT_EQ(s_createAux(version), nullptr) << version;
    }
    ITimerAxisAux* aux = s_createAux(1);
    ASSERT_NE(aux, nullptr);
    EXPECT_EQ(s_createAux(1), aux); // one object for the library
}

TEST_F(Tickrow, TheAuxiliaryClockGivesAFrequency)
{
    ITimerAxisAux* aux = s_createAux(1);
    ASSERT_NE(aux, nullptr);
    EXPECT_GT(aux->GetCpuFrequency(), 1000000u);
    aux->Recalibrate();
    EXPECT_GT(aux->GetCpuFrequency(), 1000000u);
}

TEST_F(Tickrow, GetTickReadsTheClock)
{
    s_setClock(m_axis, 123456);
    EXPECT_EQ(m_axis->GetTick(), 123456u);

    // No test clock is set on this axis, so it reads real time.
    ITimerAxis* live = s_createAxis(1);
    DWORD first = live->GetTick();
    DWORD second = live->GetTick();
    // The subtraction is unsigned: a step back from 5 to 4 would give 4294967295 and break the
    // bound.
    EXPECT_LE(second - first, 1000u); // counts from the axis' creation and does not run backwards
    EXPECT_LT(first, 1000u);
    live->Release();
}

TEST_F(Tickrow, DueTimersFireInOrderOfDueTime)
{
    RecordingSink a("a"), b("b"), c("c");
    ASSERT_TRUE(m_axis->SetTimer(1, &a, 300, "a"));
    ASSERT_TRUE(m_axis->SetTimer(2, &b, 100, "b"));
    ASSERT_TRUE(m_axis->SetTimer(3, &c, 200, "c"));
    ASSERT_TRUE(m_axis->SetTimer(4, &a, 200, "a, same due time as c, set after it"));
    EXPECT_EQ(CheckAt(99), Fired{});
    // The check comes at 300, when b's interval of 100 has passed three times, yet b fires once.
    // The tie at 200 goes to c, which was set before a's timer 4.
    EXPECT_EQ(CheckAt(300), (Fired{"b:2", "c:3", "a:4", "a:1"}));
}

TEST_F(Tickrow, ATimerIsItsIdAndItsSink)
{
    RecordingSink a("a"), b("b");
    m_axis->SetTimer(7, &a, 100, "");
    m_axis->SetTimer(7, &b, 100, "");
    m_axis->SetTimer(8, &a, 100, "");
    // Takes away only the pair of id 7 and sink a; b keeps its own timer 7, and a keeps its timer
    // 8.
    m_axis->KillTimer(7, &a);
    m_axis->KillTimer(9, &a); // never set: nothing happens
    EXPECT_EQ(CheckAt(100), (Fired{"b:7", "a:8"}));
    EXPECT_FALSE(m_axis->SetTimer(1, nullptr, 100, "no sink"));
}

TEST_F(Tickrow, RepeatsEveryIntervalOncePerCheck)
{
    RecordingSink a("a");
    m_axis->SetTimer(0, &a, 100, "");
    struct Step
    {
        DWORD now;
        size_t fires;
    };
    // Beats stay on multiples of 100 however late a check is: the one at 310 fires the beat of
    // 300, and the next is due at 400, not 410, so 399 brings nothing.
    const Step steps[] = {{50, 0},  {100, 1}, {100, 0}, {199, 0}, {200, 1},
                          {250, 0}, {310, 1}, {399, 0}, {400, 1}};
    for (const Step& step : steps)
        EXPECT_EQ(CheckAt(step.now).size(), step.fires) << "at " << step.now;
}

TEST_F(Tickrow, AClockJumpFiresOnceAndKeepsThePhase)
{
    RecordingSink a("a");
    // Beats fall at 1100, 1200 and so on. The check at 5050 takes those up to 5000 together, and
    // the next is 5100 rather than 5150.
    s_setClock(m_axis, 1000);
    m_axis->SetTimer(0, &a, 100, "");
    EXPECT_EQ(CheckAt(5050), Fired{"a:0"}); // forty beats late: one firing, no burst
    EXPECT_EQ(CheckAt(5050), Fired{});
    EXPECT_EQ(CheckAt(5099), Fired{});
    EXPECT_EQ(CheckAt(5100), Fired{"a:0"});
}

TEST_F(Tickrow, TimersRunThroughTheClockWrap)
{
    RecordingSink a("a");
    s_setClock(m_axis, 0xFFFFFF00u);
    // Due at 0xFFFFFF00 + 0x200, which wraps to 0x100. A plain "now >= due" would already fire at
    // 0xFFFFFFFF; the check at 0xFF is one millisecond early.
    m_axis->SetTimer(0, &a, 0x200, "");
    EXPECT_EQ(CheckAt(0xFFFFFFFFu), Fired{});
    EXPECT_EQ(CheckAt(0x000000FFu), Fired{});
    EXPECT_EQ(CheckAt(0x00000100u), Fired{"a:0"});
}

TEST_F(Tickrow, ATimerKilledInItsOwnCallbackFiresNoMore)
{
    RecordingSink a("a");
    // The kill comes while the timer is being fired, so it must also stop the repeat that would
    // follow at 200.
    a.m_onTimer = [&](DWORD id) { m_axis->KillTimer(id, &a); };
    m_axis->SetTimer(5, &a, 100, "");
    EXPECT_EQ(CheckAt(100), Fired{"a:5"});
    EXPECT_EQ(CheckAt(1000), Fired{});
}

TEST_F(Tickrow, AKilledTimerNeverFires)
{
    RecordingSink first("first"), second("second"), early("early");
    // Second is already due when this kill comes, so a check must not fire a timer merely because
    // it was due at the start. At 1000 the hook kills it again, which does nothing.
    first.m_onTimer = [&](DWORD) { m_axis->KillTimer(2, &second); };
    m_axis->SetTimer(1, &first, 100, "");
    m_axis->SetTimer(2, &second, 100, ""); // due in the same check, after first
    m_axis->SetTimer(3, &early, 50, "");
    m_axis->KillTimer(3, &early);
    EXPECT_EQ(CheckAt(100), Fired{"first:1"});
    EXPECT_EQ(CheckAt(1000), Fired{"first:1"});
}

TEST_F(Tickrow, ATimerSetInACallbackWaitsForALaterCheck)
{
    RecordingSink setter("setter"), late("late"), now("now");
    setter.m_onTimer = [&](DWORD) {
        m_axis->KillTimer(0, &setter);
        m_axis->SetTimer(1, &late, 50, "");
        m_axis->SetTimer(2, &now, 0, ""); // due at once, yet not in the running check
    };
    m_axis->SetTimer(0, &setter, 100, "");
    EXPECT_EQ(CheckAt(100), Fired{"setter:0"});
    EXPECT_EQ(CheckAt(100), Fired{"now:2"});
    // A timer with interval 0 fires once in each later check instead of looping within one. Late
    // was set at 100 for 50, so it is due at 150.
    EXPECT_EQ(CheckAt(150), (Fired{"now:2", "late:1"}));
}

TEST_F(Tickrow, SettingAgainRestartsTheTimer)
{
    RecordingSink a("a"), b("b");
    m_axis->SetTimer(0, &a, 100, "");
    s_setClock(m_axis, 80);
    // Set again at 80, the timer moves from 100 to 180 and is not doubled.
    m_axis->SetTimer(0, &a, 100, "");
    EXPECT_EQ(CheckAt(100), Fired{});
    EXPECT_EQ(CheckAt(180), Fired{"a:0"});

    // Restarted from its own callback: the new interval holds, the old beat is gone.
    b.m_onTimer = [&](DWORD id) { m_axis->SetTimer(id, &b, 500, ""); };
    // The clock stands at 180 here, so b is first due at 280, together with a's next beat. Its
    // callback then sets it to 280 + 500 = 780, and the old beat at 380 stays silent.
    m_axis->SetTimer(1, &b, 100, "");
    EXPECT_EQ(CheckAt(280), (Fired{"a:0", "b:1"}));
    EXPECT_EQ(CheckAt(380), Fired{"a:0"});
    EXPECT_EQ(CheckAt(780), (Fired{"a:0", "b:1"})); // a was due at 480, b at 780
}

TEST_F(Tickrow, ACheckFromInsideACallbackDoesNothing)
{
    RecordingSink a("a"), b("b");
    // The inner call returns without firing anything, and the outer check then goes on to b, so
    // each sink appears once.
    a.m_onTimer = [&](DWORD) { m_axis->OnCheck(); };
    m_axis->SetTimer(0, &a, 100, "");
    m_axis->SetTimer(0, &b, 100, "");
    EXPECT_EQ(CheckAt(100), (Fired{"a:0", "b:0"}));
}
} // namespace

namespace {
TEST_F(Tickrow, TimersBeyondATurnOfTheWheelFireInOrderOfDueTime)
{
    // Due times 65536 ms apart share a slot of the wheel; a long gap between
    // checks covers more than one turn of it.
    RecordingSink a("a"), b("b"), c("c");
    // 65546 and 10 leave the same remainder by 65536, so a and b share a slot though they are due
    // a whole turn apart. The check at 10 must leave a alone.
    m_axis->SetTimer(1, &a, 65536 + 10, "");
    m_axis->SetTimer(2, &b, 10, "");
    m_axis->SetTimer(3, &c, 200000, "");
    EXPECT_EQ(CheckAt(10), Fired{"b:2"});
    // The beats of b from 20 to 65540 shrink to one firing and its next is 65550, which is why a
    // fires alone at 65546.
    EXPECT_EQ(CheckAt(65545), Fired{"b:2"});
    EXPECT_EQ(CheckAt(65546), Fired{"a:1"});
    EXPECT_EQ(CheckAt(300000), (Fired{"b:2", "a:1", "c:3"})); // due 65550, 131092, 200000
}
} // namespace
