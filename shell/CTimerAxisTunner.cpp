/*
 * Checks the timer axis against the system tick count: Start notes the tick and sets a timer, and
 * OnTimer measures the real time passed, then kills the timer.
 */
#include "shell/CTimerAxisTunner.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/ITimerAxisAux.h"
#include "shell/Globals.h"
#include "common/TraceFormat.h"

CTimerAxisTunner g_TimerAxisTunner;

void CTimerAxisTunner::Start()
{
    m_dwStart = GetTickCount();
    if (ITimerAxis* axis = g.m_TimerAxisHelper.GetInterface())
        axis->SetTimer(0, this, 3000, "CTimerAxisTunner::Start");
}

void CTimerAxisTunner::OnTimer(DWORD)
{
    DWORD now = GetTickCount();
    TraceFormat(&g_Trace, "dwNow - m_dwStart = %d", static_cast<int>(now - m_dwStart));
    // A lapse of 3299 ms still passes. If the tick count wrapped since Start, now is the smaller
    // value and no recalibration follows.
    if (now > m_dwStart && now - m_dwStart >= 3300)
    {
        if (ITimerAxisAux* aux = GetTimerAxisAux())
        {
            aux->Recalibrate();
            TraceFormat(&g_Trace, "奥术射击");
        }
    }
    if (ITimerAxis* axis = g.m_TimerAxisHelper.GetInterface())
        axis->KillTimer(0, this);
}
