#include "things/CCreaturePart_Conjure.h"
