// The start and the end of a map thing's view, as the map things' Create
// and Release do them.
#pragma once

#include "platform/include/windows.h"

struct IMapItemView;
struct IThing;

// Into view (kept there at once, before the view hears anything): the item
// class factory's view of that type; then it is told its thing, put on the
// map and placed at loc (x low, y high). FALSE without a factory or a view.
BOOL PlaceMapThingView(IMapItemView*& view, IThing* thing, int viewType, const void* context, int length,
                       DWORD loc);

// Unless told it never reached the map, takes the view off the map scene at
// xy when there is a scene; a scene that refuses traces
// "清除MapItem失败！<name>[x, y]". The view is then released and forgotten.
// Nothing without a view.
void ReleaseMapThingView(IMapItemView*& view, const int* xy, const char* name, BOOL onMap = TRUE);
