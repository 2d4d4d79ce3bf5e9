#include "things/CHeroPart_Edumon.h"
