#pragma once
// The pass step that completes the fluid data and refuses what cannot be computed, sending the
// user back to the fluid screen with the reason; this includes a gas without density, whatever
// its flow units.
void derive_fluid_properties();
