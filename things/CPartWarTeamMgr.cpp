#include "things/CPartWarTeamMgr.h"
