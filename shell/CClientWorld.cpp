/*
 * Connects the client world to its message sources: five receivers go to the controller and one
 * action sink goes to the event server, then the starting tick is taken. Create needs the hub's
 * controller and event server to be there already, because an absent one is skipped without an
 * error and its handlers stay unregistered.
 */
#include "shell/CClientWorld.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Steerly/IController.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "shell/Globals.h"
#include "include/shell/ServerMessages.h"

void CClientWorld::Clear()
{
    m_ThingTable.Clear();
}

DWORD CClientWorld::GetControllerExtra()
{
    return g_MapHolder.m_dwMapId;
}

BOOL CClientWorld::Create()
{
    if (IController* controller = g.GetController())
    {
        controller->RegisterDataReceiver(&m_MainActionReceiver, MAINMSG_ROOTTHING, ROOTTHING_SC_MAIN_ACTION);
        controller->RegisterDataReceiver(&m_PrivateContextReceiver, MAINMSG_ROOTTHING,
                                         ROOTTHING_SC_PRIVATE_CONTEXT);
        controller->RegisterDataReceiver(&m_PublicContextReceiver, MAINMSG_ROOTTHING,
                                         ROOTTHING_SC_PUBLIC_CONTEXT);
        controller->RegisterDataReceiver(&m_ChangeMapReceiver, MAINMSG_ROOTTHING, ROOTTHING_SC_CHANGE_MAP);
        controller->RegisterDataReceiver(&m_CountFeeReceiver, MAINMSG_ROOTTHING, ROOTTHING_SC_COUNT_FEE);
    }
    if (g.m_pEventServer)
        g.m_pEventServer->SubscribeAction(&m_ActionSink, 2, EVENT_SRC_WORLD, nullptr, "CClientWorld::Create");
    return OnMapChanged();
}

BOOL CClientWorld::OnMapChanged()
{
    // Without a timer axis the base tick keeps its earlier value, and the result is TRUE all the
    // same.
    if (ITimerAxis* axis = g.m_TimerAxisHelper.GetInterface())
        g.m_dwBaseTick = axis->GetTick();
    return TRUE;
}
