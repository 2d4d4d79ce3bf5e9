// Launch and login information, handed out by IGlobal::GetLoginInfo.
#pragma once

// Repeating a typedef for the same type is legal in C++, so this header works with or without the
// platform one.
typedef unsigned char BYTE;

struct ILoginInfo
{
    virtual int IsPelkLogin() = 0;
    virtual const char* GetPelkNumber() = 0;
    virtual const char* GetGameSignatureTime() = 0;
    // Raw bytes may contain zeros, so the length has to come back separately through len.
    virtual const BYTE* GetGameSignature(int* len) = 0;
    virtual int GetExtraValue() = 0;
    virtual const BYTE* GetExtraData(int* len) = 0;
    virtual const BYTE* GetNetbarInfo(int* len) = 0;
    virtual const char* GetLoginText(int* len) = 0;
    virtual const BYTE* GetSignatureData(int* len) = 0;
};
