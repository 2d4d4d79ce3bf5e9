// How the program was started and the login ticket of a messenger-account start.
#pragma once

#include "platform/include/windows.h"
#include "include/shell/ILoginInfo.h"

struct ILoginProxy;

class CLoginInfo : public ILoginInfo
{
  public:
    CLoginInfo();
    virtual ~CLoginInfo();

    int IsPelkLogin() override;
    const char* GetPelkNumber() override;
    const char* GetGameSignatureTime() override;
    const BYTE* GetGameSignature(int* len) override;
    int GetExtraValue() override;
    const BYTE* GetExtraData(int* len) override;
    const BYTE* GetNetbarInfo(int* len) override;
    const char* GetLoginText(int* len) override;
    const BYTE* GetSignatureData(int* len) override;

    // 1 accepts the start, 0 refuses it.
    int ParseCommandLine(char* commandLine);
    // 0 on success (or in test mode), else the failure code.
    int FetchLoginTicket();
    void SetTestTicket();
    BOOL QueryNetbarInfo();
    int IsTestLogin() const { return m_nTest; }

    // The proxy's answers, with the proxy held in m_pProxy.
    int FetchFromProxy();

    // Upper-case hexadecimal of input, only when output holds twice its length.
    static void BytesToHex(const BYTE* input, int inputLength, char* output, int outputLength);

    int m_nPelkLogin;
    int m_nTest;
    char m_szPelkNumber[33];
    char m_szSignatureTime[33];
    int m_nSignatureLen;
    BYTE m_bySignature[128];
    int m_nExtraValue;
    int m_nExtraLen;
    BYTE m_byExtra[256];
    int m_nNetbarLen;
    BYTE m_byNetbar[512];
    char m_szLoginText[256];
    int m_nLoginTextLen;
    ILoginProxy* m_pProxy;
};

ILoginProxy* GetLoginProxy();
BOOL LoadLoginProxyLibrary(const char* fileName);
