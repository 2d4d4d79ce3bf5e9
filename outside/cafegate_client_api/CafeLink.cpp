// Internet-cafe gateway stand-in, scripted by cafegate.ini (see README.md).
#include "outside/cafegate_client_api/CafeLink.h"
#include "outside/common/HexBytes.h"
#include "platform/include/windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Answers a cafe-level query from cafegate.ini instead of a network: a missing file, a null
// pointer, a configured Error or unreadable hex returns a non-zero code, and otherwise the
// scripted bytes are copied out with their length.
extern "C" int CAFELINK_api_req_netbar_lv(int, int, const char* address, unsigned char* answer,
                                          int* answerLength, unsigned char*, int)
{
    const char* script = ".\\cafegate.ini";
    if (GetFileAttributesA(script) == INVALID_FILE_ATTRIBUTES)
        return 10060; // nobody answered
    if (!address || !answer || !answerLength)
        return 87;
    int error = static_cast<int>(GetPrivateProfileIntA("Gateway", "Error", 0, script));
    if (error)
        return error;
    char hex[2048];
    GetPrivateProfileStringA("Gateway", "Answer", "", hex, sizeof hex, script);
    std::vector<unsigned char> bytes;
    if (!ParseHexBytes(hex, bytes))
    {
        fprintf(stderr, "cafegate: cafegate.ini [Gateway] Answer not understood: %s\n", hex);
        return 13; // the answer is unreadable: no answer is given
    }
    // Taken before *answerLength is overwritten; zero or a negative value allows no copying. With
    // 8 scripted bytes and a capacity of 4, 4 are copied and 8 is reported unless AnswerLength
    // overrides it.
    size_t capacity = *answerLength > 0 ? static_cast<size_t>(*answerLength) : 0;
    if (!bytes.empty())
        memcpy(answer, bytes.data(), bytes.size() < capacity ? bytes.size() : capacity);
    *answerLength = static_cast<int>(
        GetPrivateProfileIntA("Gateway", "AnswerLength", static_cast<int>(bytes.size()), script));
    return 0;
}
