// A traced sequence of start-up steps: each says "start", runs, and says
// "finish"; the first that fails says so and ends the sequence.
#pragma once

#include "platform/include/windows.h"

#include <functional>
#include <initializer_list>

class ITraceHelper;

struct StartupStep
{
    const char* start;   // traced before the step; null: nothing
    const char* finish;  // traced after it succeeded; null: nothing
    const char* failure; // what its failure says; null: nothing
    std::function<BOOL()> run;
    bool optional = false; // a failure is traced and the sequence goes on
};

enum class StepFailure
{
    Box,   // the failure text in a box without owner or caption
    Trace, // the failure text as a trace line
};

// TRUE when every step ran; FALSE at the first step that failed (optional
// ones aside), with the steps before it left in place.
BOOL RunStartupSteps(std::initializer_list<StartupStep> steps, ITraceHelper* trace, StepFailure failure);
