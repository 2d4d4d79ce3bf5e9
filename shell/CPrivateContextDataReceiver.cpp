/*
 * Supplies the two steps specific to private contexts: updating a thing that exists and creating
 * one through the factory. Both pass the context and its length on unchanged.
 */
#include "shell/CPrivateContextDataReceiver.h"
#include "include/things/IThing.h"
#include "include/things/IThingFactory.h"

void CPrivateContextDataReceiver::SetContext(IThing* thing, const void* context, int length)
{
    thing->OnSetPrivateContext(context, length);
}

IThing* CPrivateContextDataReceiver::CreateThing(IThingFactory* factory, DWORD classId, DWORD uidLow,
                                                 DWORD uidHigh, const void* context, int length)
{
    return factory->CreateThingByPrivateContext(classId, uidLow, uidHigh, context, length);
}
