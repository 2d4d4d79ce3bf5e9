// Holder of the chat service.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IChatService;

class CChirrumHelper
{
  public:
    CChirrumHelper() = default;
    virtual ~CChirrumHelper();
    CChirrumHelper(const CChirrumHelper&) = delete;
    CChirrumHelper& operator=(const CChirrumHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    IChatService* GetInterface() const { return m_pChatService; }

    HMODULE m_hModule = nullptr;
    IChatService* m_pChatService = nullptr;
};
