// Holder of the timer axis (member of IGlobal). It keeps no module handle:
// the library is loaded on every Create and never freed.
#pragma once

#include "platform/include/windows.h"

struct ITimerAxis;
struct ITimerAxisAux;

class CTimerAxisHelper
{
  public:
    CTimerAxisHelper() = default;
    ~CTimerAxisHelper();
    CTimerAxisHelper(const CTimerAxisHelper&) = delete;
    CTimerAxisHelper& operator=(const CTimerAxisHelper&) = delete;

    BOOL Create();
    void Release();
    ITimerAxis* GetInterface() const { return m_pTimerAxis; }

    ITimerAxis* m_pTimerAxis = nullptr; // first word: read by Entrava
};

// The auxiliary clock of the library the holder loaded, or null. Not to be released.
ITimerAxisAux* GetTimerAxisAux();
