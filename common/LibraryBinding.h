// How the holders bind an outside library: the rules of each holder are one
// record of the holder table (HolderTable.cpp), run by BindLibrary.
#pragma once

#include "platform/include/windows.h"

#include <functional>

enum class HolderCreateRule
{
    None,
    ReleaseFirst, // Create first releases what it holds (reloading the library)
    Once,         // Create returns 1 at once while the interface exists
    FreshModule,  // Create returns 0 at once while a module is held
};

enum class HolderLoadRule
{
    IfNone, // load only when no module is held
    Always, // load on every Create
};

enum class HolderFailureStyle
{
    DebugOutput, // D: the text to the debugger output
    ErrorField,  // E: the text into the holder's 128-byte error field
    MessageBox,  // M: debugger output, then a box with the holder's caption
};

struct HolderSpec
{
    const char* library;
    const char* exportName;
    HolderCreateRule createRule;
    HolderLoadRule loadRule;
    HolderFailureStyle style;
    const char* loadFailed;    // thrown when the library does not load
    const char* exportMissing; // thrown when the export is missing
    const char* factoryFailed; // thrown when the factory answers 0
    const char* otherFailure;  // D and M: debugger output for any other exception
    const char* caption;       // M: caption of the box with a thrown text
    const char* otherCaption;  // M: caption of the box with the system's text
    bool otherLineEnd = false; // D: "\r\n" follows the catch text as a second output
};

// The guarded block every holder runs: load (per the load rule), look the
// export up, call the factory through callFactory; a thrown text or any other
// exception is reported per the style. error is the E style's field (or null).
// Returns what callFactory returns on success (whether the interface is set).
BOOL BindLibrary(const HolderSpec& rules, HMODULE& module, char* error,
                 const std::function<BOOL(FARPROC factory)>& callFactory);

// The copy into an E-style error field: at most 127 characters and a terminator.
void SetHolderError(char* error, const char* text);

// Shows the system's text for the last error in a box without owner.
void ShowLastErrorBox(const char* caption);

// Applies the create rule before binding: -1 to go on, else Create's result now.
int ApplyCreateRule(const HolderSpec& rules, bool hasInterface, bool hasModule,
                    const std::function<void()>& release);

// Every holder's record, in HolderTable.cpp.
extern const HolderSpec kResMgrHolder;
extern const HolderSpec kEventServerHolder;
extern const HolderSpec kNovaleafHolder;
extern const HolderSpec kItemClassFactoryHolder;
extern const HolderSpec kSkillHolder;
extern const HolderSpec kRecharraHolder;
extern const HolderSpec kSoundHolder;
extern const HolderSpec kPKSystemHolder;
extern const HolderSpec kStatusSysHolder;
extern const HolderSpec kEffectFactoryHolder;
extern const HolderSpec kWorkSkillSysHolder;
extern const HolderSpec kThingFactoryHolder;
extern const HolderSpec kSievronHolder;
extern const HolderSpec kTonicarHolder;
extern const HolderSpec kPlaycoreHolder;
extern const HolderSpec kChirrumHolder;
extern const HolderSpec kMingarraHolder;
extern const HolderSpec kAmicorHolder;
extern const HolderSpec kContainerMgrHolder;
extern const HolderSpec kCohorraHolder;
extern const HolderSpec kControllerHolder;
extern const HolderSpec kBartrelHolder;
extern const HolderSpec kKinfoldHolder;
extern const HolderSpec kLedgerimHolder;
extern const HolderSpec kTraceHolder;
