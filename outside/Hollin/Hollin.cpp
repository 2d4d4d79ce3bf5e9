// Login proxy stand-in, scripted by hollin.ini (see README.md).
#include "outside/Hollin/ILoginProxy.h"
#include "outside/common/HexBytes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
const char* kScript = ".\\hollin.ini";

std::string Setting(const char* key, const char* defaultValue)
{
    char buffer[1024];
    // The default stands in only for an absent key. Values past 1023 characters are cut to fit the
    // buffer.
    GetPrivateProfileStringA("Proxy", key, defaultValue, buffer, sizeof buffer, kScript);
    return buffer;
}

// A bad value is refused: its item is not given.
void Refuse(const char* key, const std::string& text)
{
    fprintf(stderr, "Hollin: hollin.ini [Proxy] %s not understood: %s\n", key, text.c_str());
}

// The default goes through the same parser as a scripted text, so both must be valid hex.
bool HexSetting(const char* key, const char* defaultValue, std::vector<unsigned char>& bytes)
{
    std::string text = Setting(key, defaultValue);
    if (ParseHexBytes(text, bytes))
        return true;
    Refuse(key, text);
    return false;
}

bool NumberSetting(const char* key, const char* defaultValue, uint32_t& value)
{
    std::string text = Setting(key, defaultValue);
    if (ParseDecimal32(text, value))
        return true;
    Refuse(key, text);
    return false;
}

class CLoginProxy final : public ILoginProxy
{
  public:
    // Succeeds unless the script sets 0; text that is not a number also reads as 0.
    BOOL Initialize() override { return GetPrivateProfileIntA("Proxy", "Initialize", 1, kScript) != 0; }
    void Release() override { delete this; }

    BOOL GetValue(int item, uint32_t* value) override
    {
        if (!value || IsMissing(item))
            return FALSE;
        if (item == 2)
            return NumberSetting("Number", "10001", *value);
        if (item == 6)
            return NumberSetting("SignatureTime", "1700000000", *value);
        return FALSE;
    }

    BOOL GetData(int item, void* buffer, uint32_t* size) override
    {
        if (!buffer || !size || IsMissing(item))
            return FALSE;
        std::vector<unsigned char> data;
        std::vector<unsigned char> signature;
        // Both items parse Signature, so bad hex withholds the length too, even when
        // SignatureLength is set.
        if ((item == 3 || item == 4) && !HexSetting("Signature", "A1B2C3D4E5F60718", signature))
            return FALSE;
        switch (item)
        {
        case 3:
            // Can be scripted to disagree with the signature item 4 returns. Only the low byte is
            // kept: 300 is given as 44.
            data.push_back(static_cast<unsigned char>(GetPrivateProfileIntA(
                "Proxy", "SignatureLength", static_cast<int>(signature.size()), kScript)));
            break;
        case 4:
            data = signature;
            break;
        case 7:
            data = Text(Setting("NetbarSignature", "netbar"));
            break;
        case 5:
            data = Text(Setting("LoginText", "login"));
            break;
        default:
            return FALSE;
        }
        // A short buffer still succeeds: "login" is 6 bytes with its zero, so a capacity of 4
        // yields "logi", unterminated, and *size 4.
        uint32_t count = data.size() < *size ? static_cast<uint32_t>(data.size()) : *size;
        memcpy(buffer, data.data(), count);
        *size = count;
        return TRUE;
    }

  private:
    static std::vector<unsigned char> Text(const std::string& text)
    {
        std::vector<unsigned char> bytes(text.begin(), text.end());
        // The terminator is part of the data and counts in the size: "netbar" gives 7 bytes.
        bytes.push_back(0);
        return bytes;
    }

    static bool IsMissing(int item)
    {
        // Commas around both list and item force whole matches: "3,14" withholds 3 and 14 but not
        // 4. A space after a comma would prevent the match.
        std::string missing = "," + Setting("Missing", "") + ",";
        return missing.find("," + std::to_string(item) + ",") != std::string::npos;
    }
};
} // namespace

extern "C" int Invoke(int id, ILoginProxy** out)
{
    if (!out || id != 1382)
        return 0;
    *out = new CLoginProxy;
    return 1;
}
