#pragma once
// Completes the fluid data before the calculation: the defaults of what was not given.
void complete_fluid_properties();
