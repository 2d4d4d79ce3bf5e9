// Each holder's library, export, create and load rules, failure style and
// texts: the one place where the holders differ.
#include "common/LibraryBinding.h"

using R = HolderCreateRule;
using L = HolderLoadRule;
using S = HolderFailureStyle;

// Style D: thrown texts and the catch text to the debugger output.
#define HOLDER_D(name, library, exportName, create, load, t1, t2, t3, other)                                 \
    const HolderSpec name = {library, exportName, create, load,    S::DebugOutput, t1,                       \
                             t2,      t3,         other,  nullptr, nullptr}
// Style E: thrown texts into the error field.
#define HOLDER_E(name, library, exportName, create, load, t1, t2, t3)                                        \
    const HolderSpec name = {library, exportName, create,  load,    S::ErrorField, t1,                       \
                             t2,      t3,         nullptr, nullptr, nullptr}
// Style M: debugger output and a box.
#define HOLDER_M(name, library, exportName, create, load, t1, t2, t3, other, caption, otherCaption)          \
    const HolderSpec name = {library, exportName, create, load,    S::MessageBox, t1,                        \
                             t2,      t3,         other,  caption, otherCaption}

// CIResMgrHelper::Release has already cleared the handle when BindLibrary runs, so IfNone still
// loads Hoardwin.dll on each Create.
HOLDER_D(kResMgrHolder, "Hoardwin.dll", "CreateResMgr", R::ReleaseFirst, L::IfNone,
         "Can not load Hoardwin.dll", "Can not GetProcAddress('CreateResMgr')", "CreateResMgr() error",
         "CIResMgrHelper::Create() : catch error\r\n");
// Once gives TRUE while the interface exists. After a failed factory call the module handle stays
// set, so the next binding skips the load and goes straight to the export.
HOLDER_E(kEventServerHolder, "Bellvar.dll", "CreateEventServer", R::Once, L::IfNone, "Can't load Bellvar.dll",
         "Can't GetProcAddress('CreateEventServer')", "CreateEventServer() error!");
// Style E shows nothing by itself: with a null error field, a failure is seen only in the FALSE
// from BindLibrary.
HOLDER_E(kNovaleafHolder, "Novaleaf.dll", "CreateNovaleafManager", R::ReleaseFirst, L::IfNone,
         "Can't load Novaleaf.dll", "Can't GetProcAddress('CreateNovaleafManager')",
         "CreateNovaleafManager() error!");
// The exclamation mark tells the last two cases apart in the debugger output: with it the factory
// answered 0, without it some other exception was caught.
HOLDER_D(kItemClassFactoryHolder, "Groundel.dll", "CreateItemClassFactory", R::ReleaseFirst, L::IfNone,
         "Can not load Groundel.dll", "Can not GetProAddress('CreateItemClassFactory')",
         "CreateItemClassFactory() catch error!", "CreateItemClassFactory() catch error\r\n");
// None releases only when an interface is held. With a module but no interface nothing is
// released, and IfNone reuses that module.
HOLDER_D(kSkillHolder, "Dextrell.dll", "CreateSkillManager", R::None, L::IfNone, "Can not load Dextrell.dll",
         "Can not GetProAddress('CreateSkillManager')", "CreateSkillManager() catch error!",
         "CreateSkillManager() catch error\r\n");
// An exception other than the three texts puts "Unknown Error!" into the error field, so style E
// needs no catch text in its record.
HOLDER_E(kRecharraHolder, "Recharra.dll", "CreateRecharraSysObject", R::ReleaseFirst, L::IfNone,
         "Can't load Recharra.dll", "Can't GetProcAddress('CreateRecharraSysObject')",
         "CreateRecharraSysObject() error!");
// Always replaces the handle without freeing the old one, so the release run by ReleaseFirst has
// to free the library before that.
HOLDER_D(kSoundHolder, "Sonnary.dll", "CreateSound", R::ReleaseFirst, L::Always, "Can not load Sonnary.dll",
         "Can not GetProcAddress('CreateSound')", "call fail in function : CreateSound()",
         "CreateSound::Create() : catch error\r\n");
// The three texts follow the order of the steps (load, export, factory), so the one in the error
// field shows how far the binding got.
HOLDER_E(kPKSystemHolder, "Fraymark.dll", "CreatePKSystem", R::ReleaseFirst, L::IfNone,
         "Can't load Fraymark.dll", "Can't GetProcAddress('CreatePKSystem')", "CreatePKSystem() error!");
// ApplyCreateRule gives -1 here whether or not an object is held, so this rule never ends a Create
// early.
HOLDER_E(kStatusSysHolder, "Condara.dll", "CreateStatusSysObject", R::ReleaseFirst, L::IfNone,
         "Can't load Condara.dll", "Can't GetProcAddress('CreateStatusSysObject')",
         "CreateStatusSysObject() error!");
// ReleaseFirst calls the release even when nothing is held, so the holder's release has to cope
// with null members.
HOLDER_E(kEffectFactoryHolder, "Glimmar.dll", "CreateEffectFactory", R::ReleaseFirst, L::IfNone,
         "Can't load Glimmar.dll", "Can't GetProcAddress('CreateEffectFactory')",
         "CreateEffectFactory() error!");
// All three texts are well below the 127 characters that SetHolderError keeps, so none is cut.
HOLDER_E(kWorkSkillSysHolder, "Craftlin.dll", "CreateWorkSkillSystemObject", R::ReleaseFirst, L::IfNone,
         "Can't load Craftlin.dll", "Can't GetProcAddress('CreateWorkSkillSystemObject')",
         "CreateWorkSkillSystemObject() error!");
// A thrown text is boxed under the first caption, the one with "Create()!"; any other exception
// shows the system's text under the second.
HOLDER_M(kThingFactoryHolder, "Entrava.dll", "CreateClientThingFactory", R::None, L::IfNone,
         "Can not load Entrava.dll", "Can not GetProAddress('CreateClientThingFactory')",
         "CreateClientThingFactory() catch error!", "CreateClientThingFactory() catch error\r\n",
         "ERROR!! ThingClassFactory Create()!", "ThingClassFactory Create Error");
// Its catch text and the line end go out as two pieces.
const HolderSpec kSievronHolder = {"Sievron.dll",
                                   "CreateSievron",
                                   R::FreshModule,
                                   L::Always,
                                   S::DebugOutput,
                                   "Cann't load Sievron.dll!",
                                   "Cann't get process CreateSievron!",
                                   "Create Sievron error!",
                                   "Sievron unknow error!",
                                   nullptr,
                                   nullptr,
                                   true};
// Both captions are the same, so only the text in the box tells the cases apart: one of the three
// thrown texts or the system's message.
HOLDER_M(kTonicarHolder, "Tonicar.dll", "CreateTonicar", R::None, L::IfNone, "Can not load Tonicar.dll",
         "Can not GetProAddress('CreateTonicar')", "CreateTonicar() catch error!",
         "CreateTonicar() catch error\r\n", "ERROR!! load Tonicar.dll failed",
         "ERROR!! load Tonicar.dll failed");
// When the factory answers 0, "CreatePlaycore() catch error!" goes to the debugger output with a
// line end, then into a box with the first caption.
HOLDER_M(kPlaycoreHolder, "Playcore.dll", "CreatePlaycore", R::None, L::IfNone, "Can not load Playcore.dll",
         "Can not GetProAddress('CreatePlaycore')", "CreatePlaycore() catch error!",
         "CreatePlaycore() catch error\r\n", "ERROR!! Playcore Create()!", "Playcore Create Error");
// Once the release has cleared the handle, either load rule would load; Always makes a difference
// only if a handle is left.
HOLDER_D(kChirrumHolder, "Chirrum.dll", "CreateChirrum", R::ReleaseFirst, L::Always,
         "Can not load Chirrum.dll", "Can not GetProAddress('CreateChirrum')", "CreateChirrum() catch error!",
         "CreateChirrum() catch error\r\n");
// Once is applied before the load rule: while the interface exists the answer is TRUE and Always
// does not come into play.
HOLDER_D(kMingarraHolder, "Mingarra.dll", "CreateMingarra", R::Once, L::Always, "Can not load Mingarra.dll",
         "Can not GetProAddress('CreateMingarra')", "CreateMingarra() catch error!",
         "CreateMingarra() catch error\r\n");
// Once looks at the interface alone: a module held without one gives -1, and the binding runs
// again.
HOLDER_D(kAmicorHolder, "Amicor.dll", "CreateAmicor", R::Once, L::Always, "Can not load Amicor.dll",
         "Can not GetProAddress('CreateAmicor')", "CreateAmicor() catch error!",
         "CreateAmicor() catch error\r\n");
// A failed load throws before the export is looked up, so the first text also means that the
// factory was not called.
HOLDER_E(kContainerMgrHolder, "Holdcask.dll", "CreateContainerMgr", R::ReleaseFirst, L::IfNone,
         "Can't load Holdcask.dll", "Can't GetProcAddress('CreateContainerMgr')",
         "CreateContainerMgr() error!");
// The catch text carries its own "\r\n" because otherLineEnd stays false in this macro; the thrown
// texts have none because BindLibrary adds it.
HOLDER_D(kCohorraHolder, "Cohorra.dll", "CreateCohorra", R::Once, L::Always, "Can not load Cohorra.dll",
         "Can not GetProAddress('CreateCohorra')", "CreateCohorra() catch error!",
         "CreateCohorra() catch error\r\n");
// GetProcAddress compares names by case, so the small "dll" at the start has to match the
// library's export exactly.
HOLDER_D(kControllerHolder, "Steerly.dll", "dllCreateController", R::None, L::IfNone,
         "Can not load Steerly.dll", "Can not GetProAddress('dllCreateController')",
         "dllCreateController() catch error", "dllCreateController() catch error\r\n");
// The messages are plain literals, not built from the export name, so a changed export has to be
// changed in each of them too.
HOLDER_D(kBartrelHolder, "Bartrel.dll", "CreateNpcBartrel", R::Once, L::Always, "Can not load Bartrel.dll",
         "Can not GetProAddress('CreateNpcBartrel')", "CreateNpcBartrel() catch error!",
         "CreateNpcBartrel() catch error\r\n");
// These texts are worded unlike those of the other records; BindLibrary passes them on as they
// stand and reads nothing from them.
HOLDER_D(kKinfoldHolder, "Kinfold.dll", "getKinfoldInstance", R::Once, L::Always, "Load Kinfold.dll failed !",
         "Not Find getKinfoldInstance !", "getKinfoldInstance() Failed!",
         "getKinfoldInstance() catch error\r\n");
// A factory that answers 0 leads to the third text and leaves the module handle set, since
// BindLibrary frees nothing on failure.
HOLDER_D(kLedgerimHolder, "Ledgerim.dll", "CreateLedgerim", R::Once, L::Always, "Can not load Ledgerim.dll",
         "Can not GetProAddress('CreateLedgerim')", "CreateLedgerim() catch error!",
         "CreateLedgerim() catch error\r\n");
// ReleaseFirst drops a trace already held before the new one is bound. Failures go straight to the
// debugger output, as there is no trace to write to at that time.
HOLDER_D(kTraceHolder, "Logvane.dll", "CreateTraceObject", R::ReleaseFirst, L::IfNone,
         "Can not load Logvane.dll", "Can not GetProcAddress('CreateTraceObject')!",
         "CreateTraceObject() catch error!", "ITraceHelper::Create() : catch error!\r\n");
