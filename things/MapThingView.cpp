#include "things/MapThingView.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Groundel/IMapItemView.h"
#include "common/TraceFormat.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

void ReleaseMapThingView(IMapItemView*& view, const int* xy, const char* name, BOOL onMap)
{
    if (!view)
        return;
    IMapScene* scene = g_pThingFacade ? g_pThingFacade->GetMapScene() : nullptr;
    if (onMap && scene && !scene->RemoveItem(xy, view, 0))
        TraceFormat(&g_ThingTrace, "清除MapItem失败！%s[%d, %d]", name, xy[0], xy[1]);
    view->Release();
    view = nullptr;
}
