// Compiles the umbrella header so that it always stays complete and valid.
#include "rs232/rs232.h"
