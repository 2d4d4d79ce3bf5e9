/*
 * Runs start-up steps in order and reports each outcome to the trace or in a box.
 */
#include "common/StartupSteps.h"

#include "common/TraceFormat.h"

BOOL RunStartupSteps(std::initializer_list<StartupStep> steps, ITraceHelper* trace, StepFailure failure)
{
    for (const StartupStep& step : steps)
    {
        if (step.start)
            TraceFormat(trace, "%s", step.start);
        // run has to be set: calling an empty std::function throws.
        if (step.run())
        {
            if (step.finish)
                TraceFormat(trace, "%s", step.finish);
            continue;
        }
        // An optional step's failure is traced even when Box is asked for, so it does not hold up
        // the start.
        if (step.failure && (step.optional || failure == StepFailure::Trace))
            TraceFormat(trace, "%s", step.failure);
        else if (step.failure)
            MessageBoxA(nullptr, step.failure, "", MB_OK);
        if (!step.optional)
            return FALSE;
    }
    return TRUE;
}
