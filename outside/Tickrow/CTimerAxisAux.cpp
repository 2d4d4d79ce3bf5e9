#include "outside/Tickrow/CTimerAxisAux.h"

#include "platform/include/PlatformControl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The first "cpu MHz" line of the kernel's processor list; 0 when there is none.
ULONGLONG ReadCpuInfoHz()
{
    FILE* file = fopen(PlatformResolvePath("/proc/cpuinfo").c_str(), "r");
    if (!file)
        return 0;
    ULONGLONG hz = 0;
    char line[512];
    while (fgets(line, sizeof line, file))
    {
        if (strncmp(line, "cpu MHz", 7) != 0)
            continue;
        const char* colon = strchr(line, ':');
        double mhz = colon ? strtod(colon + 1, nullptr) : 0.0;
        if (std::isfinite(mhz) && mhz > 0.0 && mhz < 1e6)
            hz = static_cast<ULONGLONG>(std::llround(mhz * 1e6));
        break;
    }
    fclose(file);
    return hz;
}

// Without a processor list (some machines have no "cpu MHz"), the rate of the
// platform's high-resolution counter stands in.
ULONGLONG MeasureHz()
{
    ULONGLONG hz = ReadCpuInfoHz();
    if (hz != 0)
        return hz;
    LARGE_INTEGER frequency;
    if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0)
        return static_cast<ULONGLONG>(frequency.QuadPart);
    return 1000000000ull;
}
} // namespace

CTimerAxisAux::CTimerAxisAux() : m_frequency(MeasureHz()) {}

void CTimerAxisAux::Recalibrate()
{
    m_frequency = MeasureHz();
}

ULONGLONG CTimerAxisAux::GetCpuFrequency()
{
    return m_frequency;
}
