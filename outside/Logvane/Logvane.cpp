// Trace library: one GBK line per call in the file it was created with.
#include "outside/Logvane/ITrace.h"
#include "platform/include/PlatformControl.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace {
class CTraceObject final : public ITrace
{
  public:
    // Takes over the open file, which the destructor closes; file must not be null.
    CTraceObject(FILE* file) : m_file(file) {}
    ~CTraceObject() { fclose(m_file); }

    void Output(const char* text, int, int, int, int, int) override
    {
        if (!text)
            return;
        size_t length = strlen(text);
        // Trailing line ends are dropped because one is added below: "a\r\n" is written as "a\n".
        while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r'))
            --length;
        // Held across text, line end and flush, so lines from several threads do not mix.
        std::lock_guard<std::mutex> guard(m_lock);
        fwrite(text, 1, length, m_file);
        fputc('\n', m_file);
        fflush(m_file); // a crash keeps every line written so far
    }

    void Release() override { delete this; }

  private:
    FILE* m_file;
    std::mutex m_lock;
};
} // namespace

extern "C" BOOL CreateTraceObject(DWORD version, int level, HWND, int, const char* fileName, HMODULE, int,
                                  ITrace** out)
{
    if (version != 6 || !fileName || !out)
        return FALSE;
    // An existing file is emptied, and binary mode keeps each line end a single byte.
    FILE* file = fopen(PlatformResolvePath(fileName).c_str(), "wb");
    if (!file)
        return FALSE;
    // The level is only recorded here; Output does not filter by it.
    fprintf(file, "Trace level %d\n", level);
    fflush(file);
    *out = new CTraceObject(file);
    return TRUE;
}
