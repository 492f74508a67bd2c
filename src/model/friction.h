#pragma once
// The Darcy friction factor: laminar below Re 2000, Colebrook-White by bisection from 2000 up.

// The bisection's estimate of the Colebrook-White friction factor and how many halvings it took.
struct ColebrookSolution {
  double friction_factor;
  int passes;
};

// Halves the fixed bracket 0.005..0.1 from 0.02 until an update moves the estimate by no more
// than 0.0002. The coarse tolerance is part of the result: the digits shown depend on it.
ColebrookSolution colebrook_bisection(double reynolds_number, double roughness_ft,
                                      double diameter_in);

void compute_friction_factor();
