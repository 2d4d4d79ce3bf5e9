#include "things/CActorPart_NewLimit.h"
