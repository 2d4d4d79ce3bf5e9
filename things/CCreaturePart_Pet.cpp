#include "things/CCreaturePart_Pet.h"
