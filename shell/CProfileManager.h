// The profiler's hooks, its log and its clock. The hooks do nothing in this
// program: the profile log holds only its banner and its END line.
#pragma once

#include "shell/CLogFile.h"
#include "shell/CProfileNode.h"

#include <cstdint>

class CProfileManager
{
  public:
    // Around each section of the frame step.
    static void StartProfile(const char* name);
    static void StopProfile();
    // On the player's request (F12).
    static void DumpAll();
    // The profile log: opened on log\Profile.txt during static initialisation
    // (before the main routine creates the folder, so a first run writes
    // nothing), closed at exit.
    static void OpenLog();
    static void CloseLog();
};

// The profiler's clock: the high-resolution counter, and its rate in ticks
// per second (read once, then cached).
void ProfileGetTicks(int64_t* ticks);
float ProfileGetTickRate();

// Defined with the other program-wide objects in Statics.cpp.
extern CLogFile g_LogFile; // never opened
extern CLogFile g_ProfileLog;
extern CProfileNode g_ProfileRoot;
