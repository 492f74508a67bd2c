#pragma once
// Kinematic viscosity, volumetric and mass flow, velocity and Reynolds number.
void compute_kinematic_viscosity();
void convert_flow_rate();
void compute_velocity_reynolds();
