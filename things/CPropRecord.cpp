/*
 * Holds one value as an integer or as a heap text that the record owns. Each setter starts from
 * Clear, so a null input or a failed allocation leaves an integer record with id 0 and value 0.
 * The kind becomes text only once the copy exists, so the getters may use m_pText unchecked for
 * that kind.
 */
#include "things/CPropRecord.h"

#include <cstdlib>
#include <cstring>
#include <new>

CPropRecord& CPropRecord::operator=(const CPropRecord& other)
{
    // Clearing first would free the very text to be copied.
    if (this != &other)
        Assign(other);
    return *this;
}

void CPropRecord::Clear()
{
    delete[] m_pText;
    m_pText = nullptr;
    m_nID = 0;
    m_nKind = KIND_INT;
    m_nValue = 0;
}

// Expects a cleared record: the old m_pText is overwritten, not freed.
bool CPropRecord::TakeText(int id, const char* text, size_t length)
{
    char* copy = new (std::nothrow) char[length + 1];
    if (!copy)
        return false;
    memcpy(copy, text, length);
    copy[length] = '\0';
    m_nID = id;
    m_nKind = KIND_TEXT;
    m_pText = copy;
    return true;
}

void CPropRecord::SetInt(int id, int value)
{
    Clear();
    m_nID = id;
    m_nValue = value;
}

// The text must not be this record's own, because Clear frees it before the copy.
void CPropRecord::SetString(int id, const char* text)
{
    Clear();
    if (text)
        TakeText(id, text, strlen(text));
}

void CPropRecord::SetString(int id, const char* text, int maximum)
{
    Clear();
    // A maximum of 8 takes up to 7 characters, 8 bytes with the terminator.
    if (text && maximum > 0)
        TakeText(id, text, strnlen(text, static_cast<size_t>(maximum) - 1));
}

void CPropRecord::SetData(int id, int kind, const void* data)
{
    Clear();
    if (!data)
        return;
    if (kind == KIND_INT)
    {
        int value;
        // Copied bytewise, since data in a record buffer need not be aligned for an int.
        memcpy(&value, data, sizeof value);
        SetInt(id, value);
    }
    else if (kind == KIND_TEXT)
        SetString(id, static_cast<const char*>(data));
}

void CPropRecord::Assign(const CPropRecord& other)
{
    if (this == &other)
        return;
    Clear();
    if (other.m_nKind == KIND_TEXT)
        TakeText(other.m_nID, other.m_pText, strlen(other.m_pText));
    else
        SetInt(other.m_nID, other.m_nValue);
}

int CPropRecord::GetInt() const
{
    return m_nKind == KIND_TEXT ? atoi(m_pText) : m_nValue;
}

const char* CPropRecord::GetString() const
{
    return m_nKind == KIND_TEXT ? m_pText : "";
}

const void* CPropRecord::GetData() const
{
    return m_nKind == KIND_TEXT ? static_cast<const void*>(m_pText) : &m_nValue;
}

int CPropRecord::GetDataSize() const
{
    return m_nKind == KIND_TEXT ? static_cast<int>(strlen(m_pText)) + 1 : static_cast<int>(sizeof m_nValue);
}

BOOL CPropRecord::IsEmpty() const
{
    return m_nKind == KIND_TEXT ? m_pText[0] == '\0' : m_nValue == 0;
}
