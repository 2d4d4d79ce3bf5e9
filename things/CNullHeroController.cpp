/*
 * Hands out one shared, stateless controller object that callers must not delete.
 */
#include "things/CNullHeroController.h"

namespace {
CNullHeroController g_NullHeroController;
}

IHeroController* GetNullHeroController()
{
    return &g_NullHeroController;
}
