// The end of a map thing's view, as every map thing's Release does it.
#pragma once

#include "platform/include/windows.h"

struct IMapItemView;

// Unless told it never reached the map, takes the view off the map scene at
// xy when there is a scene; a scene that refuses traces
// "清除MapItem失败！<name>[x, y]". The view is then released and forgotten.
// Nothing without a view.
void ReleaseMapThingView(IMapItemView*& view, const int* xy, const char* name, BOOL onMap = TRUE);
