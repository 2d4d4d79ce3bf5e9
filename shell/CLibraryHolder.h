// What the library holders share: the module and the interface of one outside
// library, bound by the holder's record of the holder table. Holders differ in
// the order of their members, in where the library is freed, and in the
// arguments of their factory; each named holder gives its Create.
#pragma once

#include "common/LibraryBinding.h"
#include "platform/include/windows.h"

// The members in the holder's own order.
enum class HolderLayout
{
    ModuleInterface,
    InterfaceModule,
    InterfaceModuleError,
    ModuleErrorInterface,
};

// What Release and the destructor do.
enum class HolderRelease
{
    FreeOnRelease,   // Release releases the interface and frees the library; so does the destructor
    FreeAtExit,      // Release releases the interface; the library goes with the holder
    ForgetInterface, // the library owns its object: Release forgets it and frees the library
    Never,           // held to the end of the process: nothing is released
};

template <class Interface, HolderLayout Layout> struct HolderMembers;

template <class Interface> struct HolderMembers<Interface, HolderLayout::ModuleInterface>
{
    HMODULE m_hModule = nullptr;
    Interface* m_pInterface = nullptr;
    char* ErrorField() { return nullptr; }
};

template <class Interface> struct HolderMembers<Interface, HolderLayout::InterfaceModule>
{
    Interface* m_pInterface = nullptr; // first word
    HMODULE m_hModule = nullptr;
    char* ErrorField() { return nullptr; }
};

template <class Interface> struct HolderMembers<Interface, HolderLayout::InterfaceModuleError>
{
    Interface* m_pInterface = nullptr;
    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
    char* ErrorField() { return m_szError; }
};

template <class Interface> struct HolderMembers<Interface, HolderLayout::ModuleErrorInterface>
{
    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
    Interface* m_pInterface = nullptr;
    char* ErrorField() { return m_szError; }
};

template <class Interface, const HolderSpec& Rules, HolderLayout Layout,
          HolderRelease Policy = HolderRelease::FreeOnRelease>
class CLibraryHolder : public HolderMembers<Interface, Layout>
{
    using Members = HolderMembers<Interface, Layout>;

  public:
    CLibraryHolder() = default;
    ~CLibraryHolder()
    {
        if constexpr (Policy == HolderRelease::Never)
            return;
        else
        {
            Release();
            FreeModule();
        }
    }
    CLibraryHolder(const CLibraryHolder&) = delete;
    CLibraryHolder& operator=(const CLibraryHolder&) = delete;

    void Release() requires(Policy != HolderRelease::Never)
    {
        if constexpr (Policy == HolderRelease::ForgetInterface)
            this->m_pInterface = nullptr;
        else if (this->m_pInterface)
        {
            this->m_pInterface->Release();
            this->m_pInterface = nullptr;
        }
        if constexpr (Policy != HolderRelease::FreeAtExit)
            FreeModule();
    }

    Interface* GetInterface() const { return this->m_pInterface; }

  protected:
    // The create rule first, then the guarded binding; callFactory hands the
    // library's factory its arguments and the interface to fill.
    template <class Call> BOOL Bind(Call&& callFactory)
    {
        // An object the library owns is not released for a second Create.
        if constexpr (Policy != HolderRelease::ForgetInterface)
        {
            int early = ApplyCreateRule(Rules, this->m_pInterface != nullptr, this->m_hModule != nullptr,
                                        [this] { ReleaseForRule(); });
            if (early >= 0)
                return early;
        }
        return BindLibrary(Rules, this->m_hModule, Members::ErrorField(),
                           [&](FARPROC factory) { return callFactory(factory); }) &&
               this->m_pInterface != nullptr;
    }

  private:
    void ReleaseForRule()
    {
        if constexpr (Policy != HolderRelease::Never)
            Release();
    }
    void FreeModule()
    {
        if (this->m_hModule)
        {
            FreeLibrary(this->m_hModule);
            this->m_hModule = nullptr;
        }
    }
};
