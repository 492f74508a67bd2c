#pragma once
// The Darcy friction factor: laminar below Re 2000, Colebrook-White by bisection from 2000 up.
void compute_friction_factor();
