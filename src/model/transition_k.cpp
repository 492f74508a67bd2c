#include "model/transition_k.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Crane's formulas change at an included angle of 45 degrees.
constexpr double steep_angle_deg = 45;

double sine_of_half(double angle_deg) {
  return std::sin(angle_deg / 2 * std::numbers::pi / 180);
}

}  // namespace

double contraction_k(double beta, double angle_deg) {
  const double area_change = 1 - beta * beta;
  if (angle_deg <= steep_angle_deg) return 0.8 * sine_of_half(angle_deg) * area_change;
  return 0.5 * std::sqrt(sine_of_half(angle_deg)) * area_change;
}

double enlargement_k(double beta, double angle_deg) {
  const double area_change = 1 - beta * beta;
  if (angle_deg <= steep_angle_deg)
    return 2.6 * sine_of_half(angle_deg) * area_change * area_change;
  return area_change * area_change;
}

TransitionK transition_k(double upstream_bore_in, double downstream_bore_in, double angle_deg) {
  TransitionK k;
  if (upstream_bore_in == downstream_bore_in) return k;
  const double beta = std::min(upstream_bore_in, downstream_bore_in) /
                      std::max(upstream_bore_in, downstream_bore_in);
  if (downstream_bore_in < upstream_bore_in) {
    k.downstream = contraction_k(beta, angle_deg);
  } else {
    k.upstream = enlargement_k(beta, angle_deg);
  }
  return k;
}
