#pragma once
// The calculation steps of a pass in their fixed order, from the kinematic viscosity to the
// losses, for callers that run them without the driver's trap points between them.
void compute_hydraulics();
