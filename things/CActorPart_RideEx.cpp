#include "things/CActorPart_RideEx.h"
