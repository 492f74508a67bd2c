#include "hydraulics/friction.h"

void compute_friction_factor() {}
