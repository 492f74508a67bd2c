#include "model/calculation.h"

#include "model/flow.h"
#include "model/friction.h"
#include "model/losses.h"

void compute_hydraulics() {
  compute_kinematic_viscosity();
  convert_flow_rate();
  compute_velocity_reynolds();
  compute_friction_factor();
  compute_equivalent_length();
  compute_losses();
}
