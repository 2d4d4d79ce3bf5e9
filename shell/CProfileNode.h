// A node of the profile tree; it owns its first child and its next sibling.
// Times are seconds of the profiler's clock, taken at the outermost call.
#pragma once

#include "shell/IProfileNode.h"

#include <cstdint>

class CProfileNode final : public IProfileNode
{
  public:
    CProfileNode(const char* name, CProfileNode* parent);
    ~CProfileNode();
    CProfileNode(const CProfileNode&) = delete;
    CProfileNode& operator=(const CProfileNode&) = delete;

    IProfileNode* GetParent() override { return m_pParent; }
    IProfileNode* GetSibling() override { return m_pSibling; }
    IProfileNode* GetChild() override { return m_pChild; }
    IProfileNode* GetSubNode(const char* name) override;
    // Also resets the first child and the next sibling.
    void Reset() override;
    void Call() override;
    BOOL Return() override;
    const char* GetName() override { return m_szName; }
    int GetTotalCalls() override { return m_nTotalCalls; }
    float GetTotalTime() override { return m_fTotalTime; }
    float GetAverageTime() override;
    float GetMaxTime() override { return m_fMaxTime; }
    float GetMinTime() override { return m_fMinTime; }

  private:
    char m_szName[256];
    int m_nTotalCalls = 0;
    float m_fTotalTime = 0;
    float m_fMaxTime = 0;
    float m_fMinTime = 0;
    int64_t m_nStartTime = 0;
    int m_nRecursion = 0;
    CProfileNode* m_pParent;
    CProfileNode* m_pChild = nullptr;
    CProfileNode* m_pSibling = nullptr;
};
