// A player's training (hero and other players): what message 0x1071 last
// said of the training parameters and level. Every sub-command it takes is
// passed on to the client as local action 0x4071.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/ITrainPart.h"
#include "include/things/ThingPartIds.h"

class CActorPart_Train : public CThingPartOf<ITrainPart, TRUE>, public IActionSink
{
  public:
    CActorPart_Train() : CThingPartOf(THINGPART_TRAIN) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    int IsTrainFlag() override { return m_nTrainFlag; }
    DWORD GetTrainParam3() override { return m_dwParam3; }
    DWORD GetTrainParam1() override { return m_dwParam1; }
    DWORD GetTrainParam4() override { return m_dwParam4; }
    BOOL TrainReserved15() override { return TRUE; }
    BOOL TrainReserved16() override { return TRUE; }
    DWORD GetTrainLevel() override { return m_dwLevel; }
    BOOL TrainReserved18(int) override { return TRUE; }
    const char* GetTrainLevelText() override;

    void OnAction(IEvent* event) override;

  private:
    DWORD m_dwParam1 = 0;
    DWORD m_dwLevel = 0;
    DWORD m_dwParam3 = 0;
    DWORD m_dwParam4 = 0;
    int m_nTrainFlag = 0;
};
