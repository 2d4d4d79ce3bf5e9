// A part of a sibling library with nothing of its own: the part operations
// succeed and keep nothing; a test's part gives what it answers.
#pragma once

#include "platform/include/windows.h"

struct IThing;

namespace things_test {
template <class Interface> class FakePart : public Interface
{
  public:
    explicit FakePart(DWORD id) : m_dwID(id) {}
    virtual ~FakePart() = default;
    BOOL Create(IThing*, const char*, int) override { return TRUE; }
    void Release() override { delete this; }
    DWORD GetPartID() override { return m_dwID; }
    IThing* GetMaster() override { return nullptr; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char*, int*) override { return FALSE; }
    BOOL GetContextB(char*, int*) override { return FALSE; }
    BOOL GetContextC(char*, int*) override { return FALSE; }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

  private:
    DWORD m_dwID;
};

} // namespace things_test
