#include "things/CActorPart_Train.h"
