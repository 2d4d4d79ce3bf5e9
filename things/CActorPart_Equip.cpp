#include "things/CActorPart_Equip.h"
