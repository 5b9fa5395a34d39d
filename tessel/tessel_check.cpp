// Compiles the umbrella header so that it always stays complete and valid.
#include "tessel/tessel.h"
