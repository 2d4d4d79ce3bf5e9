/*
 * Builds the facade and the client thing factory, then sets up the hero states, the action
 * managers and a configuration. The order matters: tracing is attached before the first trace
 * line, and the facade is in place before the factory is made. A later call replaces the facade
 * and makes another factory.
 */
#include "things/ThingLibraryEntry.h"
#include "things/ArcherAvstarConfig.h"
#include "include/shell/IGlobal.h"
#include "common/StartupSteps.h"
#include "common/TraceFormat.h"
#include "things/CClientThingFactory.h"
#include "things/CCreatureActionManager.h"
#include "things/CHeroStateDead.h"
#include "things/CHeroStateDismount.h"
#include "things/CHeroStateNormal.h"
#include "things/CHeroStatePosture.h"
#include "things/CHeroStateRide.h"
#include "things/CThingActionCSCManager.h"
#include "things/CThingFacade.h"
#include "things/CreatureActionCSCManager.h"
#include "things/ThingGlobals.h"

#include <memory>

namespace {
// The facade lives until the library is unloaded.
std::unique_ptr<CThingFacade> g_FacadeOwner;

} // namespace

BOOL BuildClientThingFactory(DWORD version, IGlobal* global, IThingFactory** out)
{
    // Without a hub or a place for the factory nothing is built, and nothing traced.
    if (!global || !out)
        return FALSE;
    // The hub and the trace object are set before the version check so that a mismatch can be
    // traced; they stay set after that refusal, while *out is left unwritten.
    g_pGlobal = global;
    // Borrow the program's trace object as it is now (a second build borrows afresh).
    g_ThingTrace.Release();
    g_ThingTrace.Attach(global->m_TraceHelper.m_pTrace);

    TraceFormat(&g_ThingTrace, "Start to create thingclassfactory project!");
    if (version != VERSION_THING_FACTORY)
    {
        TraceFormat(&g_ThingTrace, "VERSION_THING_FACTORY Version error!");
        return FALSE;
    }

    // On a second build the new facade is fully constructed before the assignment destroys the old
    // one. g_FacadeOwner owns it; g_pThingFacade only borrows the pointer and must be set again
    // each time.
    g_FacadeOwner = std::make_unique<CThingFacade>();
    g_pThingFacade = g_FacadeOwner.get();
    TraceFormat(&g_ThingTrace, "Start Buid client factory!");

    *out = new CClientThingFactory;
    TraceFormat(&g_ThingTrace, "Finish Buid client factory!");

    CHeroStatePosture::InitHandlers();
    CHeroStateNormal::InitHandlers();
    CHeroStateDead::InitHandlers();
    CHeroStateDismount::InitHandlers();
    CHeroStateRide::InitHandlers();

    // The factory already exists here, so FALSE can come back with *out set: the result, not the
    // pointer, tells whether the build finished. The last step has no start or finish text, only
    // one for failure.
    if (!RunStartupSteps(
            {
                {"Start build action manager!", "Finish build action manager!",
                 "Failed build action manager!", [] { return g_CreatureActionManager.Create(); }},
                {"Start build action CSC manager!", "Finish build action CSC manager!",
                 "Failed build action CSC manager!", [] { return g_CreatureActionCSCManager.Create(); }},
                {"Start build thing action CSC manager!", "Finish build thing action CSC manager!",
                 "Failed build thing action CSC manager!", [] { return g_ThingActionCSCManager.Build(); }},
                {nullptr, nullptr, "Failed ArcherAvstarConfig!", [] { return g_ArcherAvstarConfig.Load(); }},
            },
            &g_ThingTrace, StepFailure::Trace))
        return FALSE;
    return *out ? TRUE : FALSE;
}
