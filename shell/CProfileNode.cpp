/*
 * Measures named sections in a tree whose nodes link to their first child and next sibling.
 * GetSubNode finds or adds a child; Call and Return must be paired around a section.
 */
#include "shell/CProfileNode.h"
#include "shell/CProfileManager.h"

#include <cstdio>
#include <cstring>

namespace {
// The shortest time after a reset: 2^63 seconds, longer than anything measured.
const float kNoShortest = 9.223372e18f;
} // namespace

CProfileNode::CProfileNode(const char* name, CProfileNode* parent) : m_pParent(parent)
{
    snprintf(m_szName, sizeof m_szName, "%s", name ? name : "");
    Reset();
}

CProfileNode::~CProfileNode()
{
    // Each delete runs this destructor again, so deleting a node frees its whole subtree and the
    // siblings after it.
    delete m_pChild;
    delete m_pSibling;
}

IProfileNode* CProfileNode::GetSubNode(const char* name)
{
    const char* wanted = name ? name : "";
    CProfileNode* last = nullptr;
    for (CProfileNode* child = m_pChild; child; child = child->m_pSibling)
    {
        if (strcmp(child->m_szName, wanted) == 0)
            return child;
        last = child;
    }
    // A new node goes to the end of the row, which keeps children in order of first use.
    auto* node = new CProfileNode(wanted, this);
    (last ? last->m_pSibling : m_pChild) = node;
    return node;
}

void CProfileNode::Reset()
{
    // Iterates along the siblings, so that a long row of them uses no deep recursion.
    for (CProfileNode* node = this; node; node = node->m_pSibling)
    {
        node->m_nTotalCalls = 0;
        node->m_fTotalTime = 0;
        node->m_fMaxTime = 0;
        node->m_fMinTime = kNoShortest;
        if (node->m_pChild)
            node->m_pChild->Reset();
    }
}

void CProfileNode::Call()
{
    ++m_nTotalCalls;
    // Nested calls are counted, but only the outermost one starts the clock.
    if (m_nRecursion++ == 0)
        ProfileGetTicks(&m_nStartTime);
}

BOOL CProfileNode::Return()
{
    // After a Reset between Call and Return the call count is 0, and the time is dropped.
    if (--m_nRecursion == 0 && m_nTotalCalls != 0)
    {
        int64_t now = 0;
        ProfileGetTicks(&now);
        float elapsed = static_cast<float>(now - m_nStartTime) / ProfileGetTickRate();
        m_fTotalTime += elapsed;
        if (elapsed > m_fMaxTime)
            m_fMaxTime = elapsed;
        if (elapsed < m_fMinTime)
            m_fMinTime = elapsed;
    }
    return m_nRecursion == 0;
}

float CProfileNode::GetAverageTime()
{
    // Nested calls count in the divisor: three nested calls that take 6 seconds in all average 2.
    return m_nTotalCalls ? m_fTotalTime / static_cast<float>(m_nTotalCalls) : 0.0f;
}
