// What every fuzz target reads its input with: values taken from the front,
// zeros once the input runs out, and a trace that keeps nothing.
#pragma once

#include "outside/Logvane/ITrace.h"

#include <dirent.h>
#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzz {
class Input
{
  public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_pos < m_size; }
    size_t Left() const { return m_size - m_pos; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
    uint32_t Dword() { return static_cast<uint32_t>(Word()) | static_cast<uint32_t>(Word()) << 16; }
    int Int() { return static_cast<int>(Dword()); }
    // At most length bytes, fewer at the end of the input.
    std::string Bytes(size_t length)
    {
        length = length < Left() ? length : Left();
        std::string bytes(reinterpret_cast<const char*>(m_data + m_pos), length);
        m_pos += length;
        return bytes;
    }
    std::string Rest() { return Bytes(Left()); }

  private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// The reports of a long run go nowhere.
class QuietTrace final : public ITrace
{
  public:
    void Output(const char*, int, int, int, int, int) override {}
    void Release() override {}
};

// libFuzzer keeps reading the coverage counters of every module it saw: a
// library the client frees must stay mapped. Each module of the build folder
// is opened once more, never to be unmapped; the client's own loads and frees
// then only count.
inline void KeepModulesLoaded()
{
    DIR* folder = opendir(CLIENT_BIN_DIR);
    if (!folder)
        abort();
    while (dirent* entry = readdir(folder))
    {
        std::string name = entry->d_name;
        if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0)
            dlopen((std::string(CLIENT_BIN_DIR) + "/" + name).c_str(), RTLD_NOW | RTLD_NODELETE);
    }
    closedir(folder);
}

inline void Check(bool condition)
{
    if (!condition)
        abort();
}
} // namespace fuzz
