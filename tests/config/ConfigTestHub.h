// The hub and the trace the configuration suites hand to the tables: every
// library slot empty, the members set by each test.
#pragma once

#include "include/shell/ITraceHelper.h"
#include "tests/common/NullGlobal.h"

class ConfigTestHub final : public test::NullGlobal
{
  public:
    ConfigTestHub() { m_nClientType = 0; }
};

extern ConfigTestHub g_ConfigHub;
extern ITraceHelper g_ConfigTrace;
