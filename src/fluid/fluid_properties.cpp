#include "fluid/fluid_properties.h"

void derive_fluid_properties() {}
