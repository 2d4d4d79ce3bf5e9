#include "things/CActorPart_Metasoul.h"
