#pragma once
// Completes the fluid data before the calculation: the defaults of what was not given, and what
// follows from what was.
#include "fluid_derivation.h"

// Returns where each property came from; a property counts as typed when it was given before the
// completion (on the screens a 0 is not given, a case's cell of 0 is for a temperature).
FluidDerivation complete_fluid_properties();
