#pragma once
// The resistance of a reducer between two bores, from Crane Co., Flow of Fluids Through Valves,
// Fittings, and Pipe, TP-410, the formulas of sudden and gradual contraction and enlargement. Each
// K is referred to the smaller bore and applies at the velocity in it.

// The included angle of a sudden change of bore: a reducer without an angle given.
inline constexpr double sudden_angle_deg = 180;

// beta = d_small / d_large, from 0 to 1; angle the reducer's included angle in degrees, above 0
// and at most 180:
//   contraction  angle <= 45: K = 0.8 sin(angle / 2) (1 - beta^2)
//                angle >  45: K = 0.5 sqrt(sin(angle / 2)) (1 - beta^2)
//   enlargement  angle <= 45: K = 2.6 sin(angle / 2) (1 - beta^2)^2
//                angle >  45: K = (1 - beta^2)^2
double contraction_k(double beta, double angle_deg);
double enlargement_k(double beta, double angle_deg);

// Where the transition from an upstream to a downstream bore puts its K: on the smaller bore's
// side, so a contraction's goes downstream and an enlargement's upstream. No K between equal
// bores.
struct TransitionK {
  double upstream = 0;
  double downstream = 0;
};
TransitionK transition_k(double upstream_bore_in, double downstream_bore_in, double angle_deg);
