#include "things/CActorPart_Edumon.h"
