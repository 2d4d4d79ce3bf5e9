/*
 * Creates the view that shows a thing on the map and later takes it down again. The caller's view
 * pointer carries the state between the two calls, and its being null makes a repeated release
 * harmless.
 */
#include "things/MapThingView.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Groundel/IMapItemView.h"
#include "common/TraceFormat.h"
#include "things/CMapItemViewHelper.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

BOOL PlaceMapThingView(IMapItemView*& view, IThing* thing, int viewType, const void* context, int length,
                       DWORD loc)
{
    IItemClassFactory* factory = g_pThingFacade ? g_pThingFacade->GetItemClassFactory() : nullptr;
    if (!factory)
        return FALSE;
    view = factory->CreateView(viewType, context, length);
    if (!view)
        return FALSE;
    // The view learns its thing before AddToMap, so it is already tied to it when it reaches the
    // map.
    view->SetThing(thing);
    CMapItemViewHelper helper(view);
    helper.AddToMap(loc);
    helper.SetPos(loc);
    return TRUE;
}

void ReleaseMapThingView(IMapItemView*& view, const int* xy, const char* name, BOOL onMap)
{
    if (!view)
        return;
    IMapScene* scene = g_pThingFacade ? g_pThingFacade->GetMapScene() : nullptr;
    // Removal comes before Release because the scene is handed the view itself. A refusal is only
    // traced, and the view is released all the same.
    if (onMap && scene && !scene->RemoveItem(xy, view, 0))
        TraceFormat(&g_ThingTrace, "清除MapItem失败！%s[%d, %d]", name, xy[0], xy[1]);
    view->Release();
    view = nullptr;
}
