#include "things/CHeroPart_EudemonStorage.h"
