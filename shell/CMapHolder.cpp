#include "shell/CMapHolder.h"
#include "shell/Globals.h"

CMapHolder::~CMapHolder()
{
    Release();
}

void CMapHolder::Shutdown()
{
    g.m_pWorld = nullptr;
    m_ControllerHelper.Release();
    g.m_pWindowManager = nullptr;
}

void CMapHolder::Release()
{
    Shutdown();
}
