/*
 * Runs the holder records: ApplyCreateRule decides whether a Create goes on, then BindLibrary
 * loads, looks up the export and calls the factory. Each failed step throws its text from the
 * record, so a single catch block reports all three by style. The caller owns the module handle
 * and has to free it, after a failure too.
 */
#include "common/LibraryBinding.h"

#include <cstdio>

void SetHolderError(char* error, const char* text)
{
    if (error)
        snprintf(error, 128, "%s", text ? text : "");
}

void ShowLastErrorBox(const char* caption)
{
    char* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in the pointer
    // passed, hence the cast and the LocalFree below. IGNORE_INSERTS is needed because no
    // arguments are given for placeholders.
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, GetLastError(), 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    MessageBoxA(nullptr, text ? text : "", caption, MB_ICONINFORMATION);
    if (text)
        LocalFree(text);
}

BOOL BindLibrary(const HolderSpec& rules, HMODULE& module, char* error,
                 const std::function<BOOL(FARPROC factory)>& callFactory)
{
    try
    {
        // module refers to the caller's own handle, so callFactory can already read the new value
        // there.
        if (!module || rules.loadRule == HolderLoadRule::Always)
            module = LoadLibraryA(rules.library);
        if (!module)
            throw rules.loadFailed;
        FARPROC factory = GetProcAddress(module, rules.exportName);
        if (!factory)
            throw rules.exportMissing;
        if (!callFactory(factory))
            throw rules.factoryFailed;
        return TRUE;
    }
    catch (const char* text)
    {
        switch (rules.style)
        {
        case HolderFailureStyle::ErrorField:
            SetHolderError(error, text);
            break;
        case HolderFailureStyle::DebugOutput:
        case HolderFailureStyle::MessageBox:
            OutputDebugStringA(text);
            OutputDebugStringA("\r\n");
            if (rules.style == HolderFailureStyle::MessageBox)
                MessageBoxA(nullptr, text, rules.caption, MB_OK);
            break;
        }
    }
    catch (...)
    {
        if (rules.style == HolderFailureStyle::ErrorField)
            SetHolderError(error, "Unknown Error!");
        else
        {
            OutputDebugStringA(rules.otherFailure);
            if (rules.otherLineEnd)
                OutputDebugStringA("\r\n");
            if (rules.style == HolderFailureStyle::MessageBox)
                ShowLastErrorBox(rules.otherCaption);
        }
    }
    return FALSE;
}

int ApplyCreateRule(const HolderSpec& rules, bool hasInterface, bool hasModule,
                    const std::function<void()>& release)
{
    switch (rules.createRule)
    {
    case HolderCreateRule::ReleaseFirst:
        release();
        return -1;
    case HolderCreateRule::Once:
        return hasInterface ? TRUE : -1;
    case HolderCreateRule::FreshModule:
        // FALSE is 0 and so ends the Create; only -1 lets it go on.
        return hasModule ? FALSE : -1;
    case HolderCreateRule::None:
        // A second Create would lose the object it holds: release it first.
        if (hasInterface)
            release();
        return -1;
    }
    return -1;
}
