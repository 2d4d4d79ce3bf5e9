/*
 * Answers reads of one element, converting attribute text to numbers anew on each call. The keyed
 * reads here go through Find, whose empty attribute stands for a null or absent key. GetInt then
 * falls back to def, while GetIntArray leaves out untouched.
 */
#include "outside/Novaleaf/CResNode.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
// The number a text begins with, as "%d" reads it; 0 when it begins with none.
int LeadingInt(const char* text)
{
    errno = 0;
    long value = strtol(text, nullptr, 10);
    // Where long is wider than int, 3000000000 converts without ERANGE and only the comparison
    // clamps it; a value beyond long itself needs errno.
    if (value > INT_MAX || (errno == ERANGE && value > 0))
        return INT_MAX;
    if (value < INT_MIN || (errno == ERANGE && value < 0))
        return INT_MIN;
    return static_cast<int>(value);
}

bool IsSeparator(char c)
{
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

pugi::xml_attribute CResNode::Find(const char* key) const
{
    if (!key)
        return pugi::xml_attribute();
    return m_Element.attribute(key);
}

IScriptNode* CResNode::GetChild(int index)
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_Children[index];
}

const char* CResNode::GetString(const char* key)
{
    return Find(key).value(); // "" for an absent key
}

BOOL CResNode::GetInt(const char* key, int* out, int def)
{
    pugi::xml_attribute attribute = Find(key);
    int value = attribute ? LeadingInt(attribute.value()) : def;
    if (out)
        *out = value;
    return attribute ? TRUE : FALSE;
}

BOOL CResNode::GetIntArray(const char* key, int* out, int count)
{
    pugi::xml_attribute attribute = Find(key);
    if (!attribute)
        return FALSE;
    if (!out)
        return TRUE;
    const int limit = count > 0 ? count : 1;
    const char* p = attribute.value();
    int written = 0;
    while (written < limit)
    {
        while (*p && IsSeparator(*p))
            ++p;
        if (!*p)
            break;
        // One number per run of non-separators: "1,,2x abc" stores 1, 2, 0. Entries of out past
        // the last run keep their old contents.
        out[written++] = LeadingInt(p);
        while (*p && !IsSeparator(*p))
            ++p;
    }
    return TRUE;
}
