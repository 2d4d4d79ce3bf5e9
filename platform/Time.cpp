/*
 * Provides sleeping, tick counts, the performance counter and local time. The two counters scale
 * one monotonic clock reading, so setting the wall clock does not move them, while GetLocalTime
 * reads the wall clock itself.
 */
#include "platform/include/windows.h"

#include <ctime>

namespace {
uint64_t MonotonicNanoseconds()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}
} // namespace

void WINAPI Sleep(DWORD milliseconds)
{
    timespec ts;
    ts.tv_sec = milliseconds / 1000;
    ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    // An interrupted nanosleep writes the remaining time back into ts, so the next round sleeps
    // only the rest.
    while (nanosleep(&ts, &ts) != 0)
    {
    }
}

DWORD WINAPI GetTickCount()
{
    // The cast wraps after 2^32 ms, about 49.7 days; unsigned differences stay right across one
    // wrap.
    return static_cast<DWORD>(MonotonicNanoseconds() / 1000000ull);
}

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (!count)
        return FALSE;
    count->QuadPart = static_cast<LONGLONG>(MonotonicNanoseconds());
    return TRUE;
}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (!frequency)
        return FALSE;
    // Matches the counter's nanoseconds: a difference of 2500000 divided by this is 2.5 ms.
    frequency->QuadPart = 1000000000ll;
    return TRUE;
}

void WINAPI GetLocalTime(SYSTEMTIME* result)
{
    if (!result)
        return;
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local;
    localtime_r(&ts.tv_sec, &local);
    // tm counts years from 1900 and months from 0.
    result->wYear = static_cast<WORD>(local.tm_year + 1900);
    result->wMonth = static_cast<WORD>(local.tm_mon + 1);
    result->wDayOfWeek = static_cast<WORD>(local.tm_wday);
    result->wDay = static_cast<WORD>(local.tm_mday);
    result->wHour = static_cast<WORD>(local.tm_hour);
    result->wMinute = static_cast<WORD>(local.tm_min);
    result->wSecond = static_cast<WORD>(local.tm_sec);
    result->wMilliseconds = static_cast<WORD>(ts.tv_nsec / 1000000L);
}
