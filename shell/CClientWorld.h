// The client world: the thing table and the five server-data receivers,
// embedded in the hub and published as IGlobal::m_pWorld.
#pragma once

#include "shell/CChangeMapDataReceiver.h"
#include "shell/CCountFeeDataReceiver.h"
#include "shell/CMainActionDataReceiver.h"
#include "shell/CPrivateContextDataReceiver.h"
#include "shell/CPublicContextDataReceiver.h"
#include "shell/CThingTable.h"
#include "shell/CWorldActionSink.h"
#include "include/shell/IClientWorld.h"

class CClientWorld : public IClientWorld
{
  public:
    CClientWorld() = default;
    virtual ~CClientWorld() = default;

    void Clear() override;
    void Reserved1(DWORD, DWORD, DWORD) override {}
    IThingTable* GetThingTable() override { return &m_ThingTable; }
    DWORD GetControllerExtra() override;

    // Registers the receivers and the world's listener; always 1.
    BOOL Create();
    BOOL OnMapChanged();

    CThingTable m_ThingTable;
    CMainActionDataReceiver m_MainActionReceiver;
    CPrivateContextDataReceiver m_PrivateContextReceiver;
    CPublicContextDataReceiver m_PublicContextReceiver;
    CChangeMapDataReceiver m_ChangeMapReceiver;
    CWorldActionSink m_ActionSink;
    CCountFeeDataReceiver m_CountFeeReceiver;
};
