#include "hydraulics/flow.h"

void compute_kinematic_viscosity() {}
void convert_flow_rate() {}
void compute_velocity_reynolds() {}
