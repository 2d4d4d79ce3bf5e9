#include "things/CHeroPart_Metasoul.h"
