#include "things/CActorPart_Pet.h"
