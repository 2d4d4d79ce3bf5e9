// What the private and the public context receivers share: a known thing gets
// the context, an unknown uid goes to the thing factory.
#pragma once

#include "include/shell/IDataReceiver.h"

struct IThing;
struct IThingFactory;

class CContextDataReceiver : public IDataReceiver
{
  public:
    BOOL OnReceived(const void* data, DWORD length) override;

  protected:
    explicit CContextDataReceiver(const char* className) : m_className(className) {}
    virtual void SetContext(IThing* thing, const void* context, int length) = 0;
    virtual IThing* CreateThing(IThingFactory* factory, DWORD classId, DWORD uidLow, DWORD uidHigh,
                                const void* context, int length) = 0;

  private:
    const char* m_className;
};
