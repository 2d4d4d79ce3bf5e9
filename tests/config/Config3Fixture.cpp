/*
 * Puts the GBK declaration before document bodies and brackets each test, saving three hub values
 * before the base SetUp and restoring them before the base TearDown, so tests may change them.
 */
#include "tests/config/Config3Fixture.h"

#include "tests/config/ConfigTestHub.h"

namespace config3 {
std::string Xml(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n" + body;
}

void ConfigTableTest::SetUp()
{
    m_pSavedWorld = g_ConfigHub.m_pWorld;
    m_pSavedHero = g_ConfigHub.m_pHero;
    m_nSavedClientType = g_ConfigHub.m_nClientType;
    configtest::ConfigTest::SetUp();
}

void ConfigTableTest::TearDown()
{
    g_ConfigHub.m_nClientType = m_nSavedClientType;
    g_ConfigHub.m_pHero = m_pSavedHero;
    g_ConfigHub.m_pWorld = m_pSavedWorld;
    configtest::ConfigTest::TearDown();
}
} // namespace config3
