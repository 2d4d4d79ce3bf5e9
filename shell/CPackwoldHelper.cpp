/*
 * Loads Packwold.dll and has its factory open a packed file system on a folder. The helper keeps
 * only the module; the interface goes out to the caller, who releases it, as LoadMap does.
 */
#include "include/shell/CPackwoldHelper.h"
#include "outside/Packwold/IPackwold.h"
#include "common/LibraryBinding.h"

namespace {
const HolderSpec kPackwoldHolder = {
    "Packwold.dll",
    "CreatePackwold",
    HolderCreateRule::None,
    HolderLoadRule::IfNone,
    HolderFailureStyle::DebugOutput,
    "Can not load Packwold.dll",
    "Can not GetProcAddress('ProcCreatePackwold')",
    "CreatePackwold() catch error!",
    "CreatePackwold() catch error\r\n",
    nullptr,
    nullptr,
};
} // namespace

BOOL CPackwoldHelper::Create(IPackwold** out, const char* folder, int reserved, ITrace* trace, int reserved2)
{
    // The result covers the bind alone, not *out, so callers test the pointer too.
    return BindLibrary(kPackwoldHolder, m_hModule, nullptr, [&](FARPROC factory) {
        return reinterpret_cast<PFN_CreatePackwold>(factory)(1, folder, reserved, trace, out, reserved2);
    });
}
