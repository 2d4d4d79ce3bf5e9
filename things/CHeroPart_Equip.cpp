#include "things/CHeroPart_Equip.h"
