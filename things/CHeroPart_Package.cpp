#include "things/CHeroPart_Package.h"
