/*
 * Provides empty profiling hooks, the profile log and the clock. CProfileNode divides a difference
 * of two tick values by the tick rate to get seconds.
 */
#include "shell/CProfileManager.h"
#include "shell/SystemInfo.h"

void CProfileManager::StartProfile(const char*) {}

void CProfileManager::StopProfile() {}

void CProfileManager::DumpAll() {}

void CProfileManager::OpenLog()
{
    g_ProfileLog.Open("log\\Profile.txt");
}

void CProfileManager::CloseLog()
{
    g_ProfileLog.Close();
}

void ProfileGetTicks(int64_t* ticks)
{
    LARGE_INTEGER counter;
    counter.QuadPart = 0;
    LazyQueryPerformanceCounter()(&counter);
    if (ticks)
        *ticks = counter.QuadPart;
}

float ProfileGetTickRate()
{
    // The counter's frequency is fixed while the system runs, so one read is enough; -1 marks it
    // as not read yet.
    static float rate = -1.0f;
    if (rate == -1.0f)
    {
        LARGE_INTEGER frequency;
        frequency.QuadPart = 0;
        LazyQueryPerformanceFrequency()(&frequency);
        rate = static_cast<float>(frequency.QuadPart);
    }
    return rate;
}
