#include "things/CPartFamilyMgr.h"
