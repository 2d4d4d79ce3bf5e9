// A player's training (hero and other players): what message 0x1071 last
// said of the training parameters and level. Every sub-command it takes is
// passed on to the client as local action 0x4071.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/ITrainPart.h"

class CActorPart_Train : public ITrainPart, public IActionSink
{
  public:
    CActorPart_Train() = default;
    CActorPart_Train(const CActorPart_Train&) = delete;
    CActorPart_Train& operator=(const CActorPart_Train&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override;
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char* buffer, int* length) override;
    BOOL GetContextB(char* buffer, int* length) override;
    BOOL GetContextC(char* buffer, int* length) override;
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

    int IsTrainFlag() override { return m_nTrainFlag; }
    DWORD GetTrainParam3() override { return m_dwParam3; }
    DWORD GetTrainParam1() override { return m_dwParam1; }
    DWORD GetTrainParam4() override { return m_dwParam4; }
    BOOL TrainReserved15() override { return TRUE; }
    BOOL TrainReserved16() override { return TRUE; }
    DWORD GetTrainLevel() override { return m_dwLevel; }
    BOOL TrainReserved18(int) override { return TRUE; }
    const char* GetTrainLevelText() override;
    virtual ~CActorPart_Train() = default;

    void OnAction(IEvent* event) override;

  private:
    IThing* m_pMaster = nullptr;
    DWORD m_dwParam1 = 0;
    DWORD m_dwLevel = 0;
    DWORD m_dwParam3 = 0;
    DWORD m_dwParam4 = 0;
    int m_nTrainFlag = 0;
};
