#pragma once
// The Darcy friction factor: laminar below Re 2000, Colebrook-White from 2000 up, by the classic
// bisection or solved exactly, as the pass's friction method says.

// The bisection's estimate of the Colebrook-White friction factor and how many halvings it took.
struct ColebrookSolution {
  double friction_factor;
  int passes;
};

// Halves the fixed bracket 0.005..0.1 from 0.02 until an update moves the estimate by no more
// than 0.0002. The coarse tolerance is part of the result: the digits shown depend on it.
ColebrookSolution colebrook_bisection(double reynolds_number, double roughness_ft,
                                      double diameter_in);

// The Colebrook-White factor to within 1e-12 relative, for a Reynolds number from 2000 and a
// relative roughness e / D from 0 (smooth) up.
double colebrook_friction_factor(double reynolds_number, double relative_roughness);

void compute_friction_factor();

// Crane's fully turbulent friction factor of clean commercial steel pipe (Crane TP-410, A-26):
//   fT = 0.25 / log10(e / (3.7 D))^2,  e = 0.00015 ft, D the inside diameter [ft],
// the factor on which the K tables' values n fT are built.
double fully_turbulent_friction_factor(double inside_diameter_in);
