#include "things/CActorPartVip.h"
