/*
 * Collects the data of a login: ParseCommandLine decides from the switches which kind of start
 * this is, FetchLoginTicket then copies the ticket from the login proxy into fixed-size fields,
 * and getters hand out pointers to those fields. The flags m_nPelkLogin and m_nTest carry the
 * decision from one step to the next, so the command line has to be parsed before the ticket is
 * fetched. QueryNetbarInfo asks a gateway instead, for starts that are not a Pelk login. The proxy
 * library is loaded on first need and stays loaded.
 */
#include "shell/CLoginInfo.h"
#include "outside/Hollin/ILoginProxy.h"
#include "outside/cafegate_client_api/CafeLink.h"
#include "shell/Globals.h"
#include "common/TraceFormat.h"

#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {
HMODULE g_hLoginProxyModule = nullptr; // stays loaded for the rest of the run

// The launch token and the test word are shared with the launcher; they live
// in the settings, never in the program. Without them nothing matches.
std::string LoginSetting(const char* key)
{
    char value[256];
    GetPrivateProfileStringA("Login", key, "", value, sizeof value, ".\\config.ini");
    return value;
}
} // namespace

CLoginInfo::CLoginInfo()
{
    m_nPelkLogin = 0;
    m_nTest = 0;
    memset(m_szPelkNumber, 0, sizeof m_szPelkNumber);
    memset(m_szSignatureTime, 0, sizeof m_szSignatureTime);
    m_nSignatureLen = 0;
    memset(m_bySignature, 0, sizeof m_bySignature);
    m_nExtraValue = 0;
    m_nExtraLen = 0;
    memset(m_byExtra, 0, sizeof m_byExtra);
    m_nNetbarLen = 0;
    memset(m_byNetbar, 0, sizeof m_byNetbar);
    memset(m_szLoginText, 0, sizeof m_szLoginText);
    m_nLoginTextLen = 0;
    m_pProxy = nullptr;
}

CLoginInfo::~CLoginInfo() = default;

int CLoginInfo::IsPelkLogin()
{
    return m_nPelkLogin;
}

const char* CLoginInfo::GetPelkNumber()
{
    return m_szPelkNumber;
}

const char* CLoginInfo::GetGameSignatureTime()
{
    return m_szSignatureTime;
}

const BYTE* CLoginInfo::GetGameSignature(int* len)
{
    // The length is optional; a caller passing null gets just the pointer, which refers to this
    // object's own buffer and not to a copy.
    if (len)
        *len = m_nSignatureLen;
    return m_bySignature;
}

int CLoginInfo::GetExtraValue()
{
    return m_nExtraValue;
}

const BYTE* CLoginInfo::GetExtraData(int* len)
{
    if (len)
        *len = m_nExtraLen;
    return m_byExtra;
}

const BYTE* CLoginInfo::GetNetbarInfo(int* len)
{
    if (len)
        *len = m_nNetbarLen;
    return m_byNetbar;
}

const char* CLoginInfo::GetLoginText(int* len)
{
    if (len)
        *len = m_nLoginTextLen;
    return m_szLoginText;
}

const BYTE* CLoginInfo::GetSignatureData(int* len)
{
    return GetGameSignature(len);
}

int CLoginInfo::ParseCommandLine(char* commandLine)
{
    if (!commandLine || strlen(commandLine) > 1024)
        return 0;

    // At most 32 tokens of at most 255 characters, split at single spaces.
    std::vector<std::string> tokens;
    for (const char* p = commandLine; *p && tokens.size() < 32;)
    {
        if (*p == ' ')
        {
            ++p;
            continue;
        }
        const char* end = strchr(p, ' ');
        size_t length = end ? static_cast<size_t>(end - p) : strlen(p);
        // Only the stored text is cut: p advances by the full length, so the rest of a
        // 300-character token is skipped and does not become a token of its own.
        tokens.emplace_back(p, length < 255 ? length : 255);
        p += length;
    }

    char letter = 0;
    std::string hValue, qValue;
    bool haveH = false, haveQ = false;
    for (const std::string& token : tokens)
    {
        if (token[0] == '-' || token[0] == '/')
        {
            // Only the first letter after the sign counts, in either case, so -Q and /quick both
            // select q. A lone sign gives 0 and selects nothing.
            letter = static_cast<char>(tolower(static_cast<unsigned char>(token.size() > 1 ? token[1] : 0)));
            continue;
        }
        if (letter == 'h')
        {
            hValue = token;
            haveH = true;
            letter = 0;
        }
        else if (letter == 'q')
        {
            qValue = token;
            haveQ = true;
            letter = 0;
        }
    }

    std::string launchToken = LoginSetting("LaunchToken");
    // The launch token is checked before q, so it wins when both switches are given; a mismatch is
    // no error and falls through to q.
    if (haveH && !launchToken.empty() && strcasecmp(hValue.c_str(), launchToken.c_str()) == 0)
    {
        m_nPelkLogin = 0;
        return 1;
    }
    if (!haveQ)
        return 0;
    m_nPelkLogin = 1;
    std::string testWord = LoginSetting("TestWord");
    if (!testWord.empty() && strcasecmp(qValue.c_str(), testWord.c_str()) == 0)
    {
        m_nTest = 1;
        return 1;
    }
    for (char c : qValue)
        if (c < '0' || c > '9')
            return 0;
    return 1;
}

// Returns 0 on success, 100 when no proxy could be had, and otherwise the number of the stage that
// failed in FetchFromProxy.
int CLoginInfo::FetchLoginTicket()
{
    m_pProxy = nullptr;
    m_pProxy = GetLoginProxy();
    if (!m_pProxy)
        return 100;
    int result = FetchFromProxy();
    // Released on every path, not only after a complete fetch: nothing uses it afterwards.
    m_pProxy->Release();
    m_pProxy = nullptr;
    return result;
}

int CLoginInfo::FetchFromProxy()
{
    // Called in the test case as well; its result only matters after that branch.
    BOOL initialized = m_pProxy->Initialize();
    if (m_nTest)
    {
        SetTestTicket();
        return 0;
    }
    if (!initialized)
    {
        TraceFormat(&g_Trace, "Failed to Initialize zelkproxy!\n");
        return 1;
    }
    uint32_t value = 0;
    if (!m_pProxy->GetValue(2, &value))
    {
        TraceFormat(&g_Trace, "Failed to Get Pelk Number!\n");
        return 2;
    }
    snprintf(m_szPelkNumber, sizeof m_szPelkNumber, "%u", value);
    if (!m_pProxy->GetValue(6, &value))
    {
        TraceFormat(&g_Trace, "Failed to Get GAMESIGNATURE TIME!\n");
        return 3;
    }
    snprintf(m_szSignatureTime, sizeof m_szSignatureTime, "%u", value);

    BYTE length = 0;
    // The announced length is a single byte, hence a capacity of 1. GetData gets size by address,
    // so it is set anew before each fetch.
    uint32_t size = 1;
    BOOL haveLength = m_pProxy->GetData(3, &length, &size);
    size = sizeof m_bySignature;
    if (!haveLength || !m_pProxy->GetData(4, m_bySignature, &size))
    {
        TraceFormat(&g_Trace, "Get Game Signature Failed! Len:%d\n", length);
        return 5;
    }
    // The announced length may exceed what the signature field holds.
    m_nSignatureLen = length < sizeof m_bySignature ? length : static_cast<int>(sizeof m_bySignature);

    size = sizeof m_byNetbar;
    if (!m_pProxy->GetData(7, m_byNetbar, &size))
    {
        TraceFormat(&g_Trace, "Get Netbar Signature Failed! \n");
        return 6;
    }
    // Forces an end so that strlen stays inside the buffer. This length counts the terminator
    // while the login text's below does not: "abc" gives 4 here and 3 there.
    m_byNetbar[sizeof m_byNetbar - 1] = 0;
    m_nNetbarLen = static_cast<int>(strlen(reinterpret_cast<char*>(m_byNetbar))) + 1;

    size = sizeof m_szLoginText;
    BOOL haveText = m_pProxy->GetData(5, m_szLoginText, &size);
    m_szLoginText[sizeof m_szLoginText - 1] = 0;
    m_nLoginTextLen = static_cast<int>(strlen(m_szLoginText));
    // A missing text is not an error; it only clears the login flag, and the fetch still returns
    // 0.
    m_nPelkLogin = haveText;
    return 0;
}

void CLoginInfo::SetTestTicket()
{
    strcpy(m_szPelkNumber, "9999");
    strcpy(m_szSignatureTime, "0");
    m_nSignatureLen = 1;
    m_bySignature[0] = 0;
    m_nNetbarLen = 1;
    m_byNetbar[0] = 0;
    m_nLoginTextLen = 1;
    m_szLoginText[0] = 0;
}

BOOL CLoginInfo::QueryNetbarInfo()
{
    if (IsPelkLogin())
        return TRUE;
    unsigned char answer[256] = {};
    unsigned char extra[256] = {};
    int answerLength = sizeof answer;
    char address[64];
    GetPrivateProfileStringA("Login", "NetbarGateway", "192.168.0.1", address, sizeof address,
                             ".\\config.ini");
    int err = CAFELINK_api_req_netbar_lv(60, 9000, address, answer, &answerLength, extra, sizeof extra);
    if (err != 0)
    {
        TraceFormat(&g_Trace, "获取网吧信息失败:err=%d\n", err);
        return FALSE;
    }
    // Lengths above 512 are refused, while 257 to 512 are accepted and cut to 256 below: a
    // reported 300 copies 256 bytes.
    if (answerLength > 512)
    {
        TraceFormat(&g_Trace, "网吧信息过长:len=%d\n", answerLength);
        return FALSE;
    }
    // Never more than the answer buffer holds, whatever length the gateway reports.
    int length = answerLength < 0 ? 0 : (answerLength > 256 ? 256 : answerLength);
    memcpy(m_byNetbar, answer, static_cast<size_t>(length));
    m_nNetbarLen = length;
    return TRUE;
}

void CLoginInfo::BytesToHex(const BYTE* input, int inputLength, char* output, int outputLength)
{
    static const char digits[] = "0123456789ABCDEF";
    // Two characters per byte must fit; otherwise output is left untouched. The result is
    // zero-terminated only when outputLength is larger than inputLength * 2.
    if (!input || !output || inputLength < 0 || outputLength < inputLength * 2)
        return;
    memset(output, 0, static_cast<size_t>(outputLength));
    for (int i = 0; i < inputLength; ++i)
    {
        // High half first: 0x3F becomes 3 and F.
        output[i * 2] = digits[input[i] >> 4];
        output[i * 2 + 1] = digits[input[i] & 0xF];
    }
}

BOOL LoadLoginProxyLibrary(const char* fileName)
{
    // FALSE also when the library is loaded already, which is why GetLoginProxy looks at the
    // handle and not at this result.
    if (!fileName || strcmp(fileName, "Hollin.dll") != 0 || g_hLoginProxyModule)
        return FALSE;
    g_hLoginProxyModule = LoadLibraryA(fileName);
    return g_hLoginProxyModule != nullptr;
}

ILoginProxy* GetLoginProxy()
{
    if (!g_hLoginProxyModule)
        LoadLoginProxyLibrary("Hollin.dll");
    if (!g_hLoginProxyModule)
        return nullptr;
    auto invoke = reinterpret_cast<PFN_Invoke>(GetProcAddress(g_hLoginProxyModule, "Invoke"));
    if (!invoke)
        return nullptr;
    ILoginProxy* proxy = nullptr;
    // The return value is not looked at; proxy stays null if the call does not fill it, and
    // FetchLoginTicket tests for that.
    invoke(1382, &proxy);
    return proxy;
}
