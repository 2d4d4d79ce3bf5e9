// The lines of an initialisation file, as both the profile files and the
// registry store are written: "[section]" headers and "key=value" entries,
// blanks and ";" comments skipped, every name and value trimmed.
#pragma once

#include <string>

namespace platform {
std::string Trim(const std::string& text);

enum class IniLine
{
    Skip,    // blank, a comment, or neither header nor entry
    Section, // name: the header's name
    Entry,   // name: the key; value: its value
};

// closeAtLast: a header's name ends at its last ']' rather than its first.
IniLine ReadIniLine(const std::string& line, std::string& name, std::string& value, bool closeAtLast = false);
} // namespace platform
