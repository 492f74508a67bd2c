#pragma once
// Completes the fluid data before the calculation: defaults, and the refusal of what cannot be
// computed.
void derive_fluid_properties();
