/*
 * Hands the shared hub and trace to the configuration code during static initialization, after
 * both are constructed.
 */
#include "tests/config/ConfigTestHub.h"

#include "config/ConfigHub.h"

ConfigTestHub g_ConfigHub;
ITraceHelper g_ConfigTrace;

namespace {
const bool s_HubSet = (SetConfigHub(&g_ConfigHub, &g_ConfigTrace), true);
} // namespace
