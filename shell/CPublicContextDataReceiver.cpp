/*
 * Supplies the two steps specific to public contexts: updating a thing that exists and creating
 * one through the factory. The context and its length are forwarded as received.
 */
#include "shell/CPublicContextDataReceiver.h"
#include "include/things/IThing.h"
#include "include/things/IThingFactory.h"

void CPublicContextDataReceiver::SetContext(IThing* thing, const void* context, int length)
{
    thing->OnSetPublicContext(context, length);
}

IThing* CPublicContextDataReceiver::CreateThing(IThingFactory* factory, DWORD classId, DWORD uidLow,
                                                DWORD uidHigh, const void* context, int length)
{
    return factory->CreateThingByPublicContext(classId, uidLow, uidHigh, context, length);
}
