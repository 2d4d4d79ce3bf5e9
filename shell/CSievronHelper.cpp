/*
 * Binds the Sievron library and holds its keyword filter. The release callback given to the create
 * rule is empty, so a repeated Create does not drop a filter already held.
 */
#include "shell/CSievronHelper.h"
#include "outside/Sievron/IWordFilter.h"
#include "common/LibraryBinding.h"

BOOL CSievronHelper::Create()
{
    int early = ApplyCreateRule(kSievronHolder, m_pWordFilter != nullptr, m_hModule != nullptr, [] {});
    if (early >= 0)
        return early;
    return BindLibrary(kSievronHolder, m_hModule, nullptr,
                       [&](FARPROC factory) {
                           return reinterpret_cast<PFN_CreateSievron>(factory)(&m_pWordFilter);
                       }) &&
           m_pWordFilter != nullptr;
}
