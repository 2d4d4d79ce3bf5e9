// Holder of the timer axis (member of IGlobal); keeps no module handle.
#pragma once

struct ITimerAxis;

class CTimerAxisHelper
{
public:
    CTimerAxisHelper() = default;
    CTimerAxisHelper(const CTimerAxisHelper&) = delete;
    CTimerAxisHelper& operator=(const CTimerAxisHelper&) = delete;

    ITimerAxis* m_pTimerAxis = nullptr; // first word: read by Entrava
};
