// Fuzz target over the session file of the controller stand-in: the input is
// the file; every step due at once is played to receivers that check the
// bytes they get lie inside what they were given.
#include "include/shell/IDataReceiver.h"
#include "outside/Steerly/IController.h"
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"
#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <string>

namespace {
class CTouchingReceiver final : public IDataReceiver
{
  public:
    BOOL OnReceived(const void* data, DWORD length) override
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        unsigned sum = 0;
        for (DWORD i = 0; i < length; ++i)
            sum += bytes[i]; // the sanitizer sees any byte outside the message
        return sum & 1 ? TRUE : FALSE;
    }
};

PFN_dllCreateController g_pCreate = nullptr;
test::TempFolder* g_pFolder = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::KeepModulesLoaded();
    g_pFolder = new test::TempFolder;
    if (chdir(g_pFolder->Path().c_str()) != 0)
        abort();
    HMODULE module = LoadLibraryA("Steerly.dll");
    g_pCreate = module
                    ? reinterpret_cast<PFN_dllCreateController>(GetProcAddress(module, "dllCreateController"))
                    : nullptr;
    if (!g_pCreate)
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::WriteFile(*g_pFolder / "session.txt", std::string(reinterpret_cast<const char*>(data), size));
    IController* controller = nullptr;
    if (!g_pCreate(nullptr, &controller) || !controller)
        abort();
    CTouchingReceiver receivers[5];
    const int subIds[] = {1, 2, 4, 5, 11};
    for (int i = 0; i < 5; ++i)
        controller->RegisterDataReceiver(&receivers[i], 5, subIds[i]);
    controller->SetBusy(TRUE);
    controller->Release();
    PlatformClearJournals();
    return 0;
}
