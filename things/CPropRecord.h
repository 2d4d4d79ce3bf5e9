// One typed property: an integer, or a text the record owns.
#pragma once

#include "platform/include/windows.h"

class CPropRecord
{
  public:
    enum
    {
        KIND_INT = 0,
        KIND_TEXT = 1,
    };

    CPropRecord() = default;
    CPropRecord(const CPropRecord& other) { Assign(other); }
    CPropRecord(int id, int value) { SetInt(id, value); }
    CPropRecord(int id, const char* text) { SetString(id, text); }
    // data as it lies in a record buffer: an i32 for kind 0, a terminated text for kind 1.
    CPropRecord(int id, int kind, const void* data) { SetData(id, kind, data); }
    ~CPropRecord() { Clear(); }
    CPropRecord& operator=(const CPropRecord& other);

    void SetInt(int id, int value);
    // A null text leaves the record empty.
    void SetString(int id, const char* text);
    // At most maximum - 1 characters; empty for a null text or a maximum of 0 or less.
    void SetString(int id, const char* text, int maximum);
    // Any kind but 0 and 1 (or null data) leaves the record empty.
    void SetData(int id, int kind, const void* data);
    // Copies other; when no memory is left the record ends empty.
    void Assign(const CPropRecord& other);
    void Clear();

    int GetID() const { return m_nID; }
    int GetKind() const { return m_nKind; }
    int GetInt() const;
    const char* GetString() const;
    const void* GetData() const;
    int GetDataSize() const;
    BOOL IsEmpty() const;

  private:
    // Takes a copy of length characters of text; false when no memory is left.
    bool TakeText(int id, const char* text, size_t length);

    int m_nID = 0;
    int m_nKind = KIND_INT;
    int m_nValue = 0;
    char* m_pText = nullptr; // owned, kind 1 only
};
