/*
 * Trims text and sorts one line at a time into header, entry or neither, leaving name and value
 * untouched when the line is skipped.
 */
#include "platform/IniText.h"

namespace platform {
std::string Trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

IniLine ReadIniLine(const std::string& line, std::string& name, std::string& value, bool closeAtLast)
{
    std::string text = Trim(line);
    if (text.empty() || text[0] == ';')
        return IniLine::Skip;
    if (text[0] == '[')
    {
        size_t close = closeAtLast ? text.rfind(']') : text.find(']');
        // For "[a]b]" the first ']' gives "a", the last gives "a]b"; with no ']' the rest of the
        // line is the name.
        name = Trim(text.substr(1, close == std::string::npos || close == 0 ? std::string::npos : close - 1));
        return IniLine::Section;
    }
    size_t equals = text.find('=');
    if (equals == std::string::npos)
        return IniLine::Skip;
    name = Trim(text.substr(0, equals));
    value = Trim(text.substr(equals + 1));
    return IniLine::Entry;
}
} // namespace platform
