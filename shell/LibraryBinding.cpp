/*
 * Holds the steps that library holders share: whether a repeated Create goes ahead, loading the
 * module, finding its factory export and calling it. HolderSpec supplies the names, rules and
 * messages, and the callback makes the actual factory call. Each failing step throws its text,
 * which one handler reports in the holder's style.
 */
#include "shell/LibraryBinding.h"

#include <cstdio>

void SetHolderError(char* error, const char* text)
{
    // The buffer must have room for 128 bytes; a longer text is cut to 127 characters and its
    // terminator.
    if (error)
        snprintf(error, 128, "%s", text ? text : "");
}

void ShowLastErrorBox(const char* caption)
{
    char* text = nullptr;
    // The system allocates this buffer, hence the LocalFree below. When no message is found the
    // pointer stays null and the box shows an empty text.
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, GetLastError(), 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    MessageBoxA(nullptr, text ? text : "", caption, MB_ICONINFORMATION);
    if (text)
        LocalFree(text);
}

BOOL BindLibrary(const HolderSpec& spec, HMODULE& module, char* error,
                 const std::function<BOOL(FARPROC factory)>& callFactory)
{
    try
    {
        // Unless the rule is Always, a module already held is used again. The handle is the
        // caller's own variable, so it stays set when a later step fails.
        if (!module || spec.loadRule == HolderLoadRule::Always)
            module = LoadLibraryA(spec.library);
        if (!module)
            throw spec.loadFailed;
        FARPROC factory = GetProcAddress(module, spec.exportName);
        if (!factory)
            throw spec.exportMissing;
        if (!callFactory(factory))
            throw spec.factoryFailed;
        return TRUE;
    }
    catch (const char* text)
    {
        switch (spec.style)
        {
        case HolderFailureStyle::ErrorField:
            SetHolderError(error, text);
            break;
        case HolderFailureStyle::DebugOutput:
        case HolderFailureStyle::MessageBox:
            OutputDebugStringA(text);
            OutputDebugStringA("\r\n");
            if (spec.style == HolderFailureStyle::MessageBox)
                MessageBoxA(nullptr, text, spec.caption, MB_OK);
            break;
        }
    }
    catch (...)
    {
        if (spec.style == HolderFailureStyle::ErrorField)
            SetHolderError(error, "Unknown Error!");
        else
        {
            OutputDebugStringA(spec.otherFailure);
            if (spec.otherLineEnd)
                OutputDebugStringA("\r\n");
            if (spec.style == HolderFailureStyle::MessageBox)
                ShowLastErrorBox(spec.otherCaption);
        }
    }
    return FALSE;
}

// Returns TRUE or FALSE when the rule settles the result at once, and -1 when it does not.
int ApplyCreateRule(const HolderSpec& spec, bool hasInterface, bool hasModule,
                    const std::function<void()>& release)
{
    switch (spec.createRule)
    {
    case HolderCreateRule::ReleaseFirst:
        release();
        return -1;
    case HolderCreateRule::Once:
        return hasInterface ? TRUE : -1;
    case HolderCreateRule::FreshModule:
        return hasModule ? FALSE : -1;
    case HolderCreateRule::None:
        // A second Create would lose the object it holds: release it first.
        if (hasInterface)
            release();
        return -1;
    }
    return -1;
}
