/*
 * Creates the resource manager from Hoardwin.dll under the rules of kResMgrHolder and releases it
 * together with the library.
 */
#include "include/shell/CIResMgrHelper.h"
#include "outside/Hoardwin/IResMgr.h"
#include "common/LibraryBinding.h"

CIResMgrHelper::~CIResMgrHelper()
{
    Release();
}

IResMgr* CIResMgrHelper::Create(ITrace* trace)
{
    // The result can be ignored: ReleaseFirst gives -1 in every case.
    ApplyCreateRule(kResMgrHolder, m_pResMgr != nullptr, m_hModule != nullptr, [this] { Release(); });
    BindLibrary(kResMgrHolder, m_hModule, nullptr, [&](FARPROC factory) {
        return reinterpret_cast<PFN_CreateResMgr>(factory)(5, trace, &m_pResMgr);
    });
    return m_pResMgr;
}

void CIResMgrHelper::Release()
{
    // The interface goes before the library, because its Release runs code inside that library.
    if (m_pResMgr)
    {
        m_pResMgr->Release();
        m_pResMgr = nullptr;
    }
    if (m_hModule)
    {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}
