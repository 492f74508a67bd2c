#include "model/friction.h"

#include <cmath>

#include "job.h"
#include "model/reference_conditions.h"

namespace {

// Laminar flow (Hagen-Poiseuille): f = 64 / Re.
constexpr double laminar_limit_reynolds = 2000;
constexpr double laminar_coefficient = 64;
// Colebrook-White (C. F. Colebrook, J. Inst. Civil Eng. 11, 1939), for the Darcy factor f:
//   1 / sqrt(f) = -2 log10( e / (3.7 D) + 2.51 / (Re sqrt(f)) ),
// e the absolute roughness and D the inside diameter in the same unit (ft), Re dimensionless.
constexpr double colebrook_roughness_divisor = 3.7;
constexpr double colebrook_reynolds_coefficient = 2.51;
// The bisection's fixed bracket, first estimate and tolerance on f.
constexpr double lowest_friction_factor = 0.005;
constexpr double highest_friction_factor = 0.1;
constexpr double first_friction_factor = 0.02;
constexpr double friction_factor_tolerance = 0.0002;

}  // namespace

ColebrookSolution colebrook_bisection(double reynolds_number, double roughness_ft,
                                      double diameter_in) {
  const double relative_roughness_term =
      roughness_ft / (colebrook_roughness_divisor * diameter_in / inches_per_ft);
  double f = first_friction_factor;
  double upper = highest_friction_factor;
  double lower = lowest_friction_factor;
  double previous = 0;
  int passes = 0;
  // The step halves on every pass whatever the inputs, so the loop always ends (after 9 passes
  // going up first, 7 going down), even on NaN.
  while (std::fabs(f - previous) > friction_factor_tolerance) {
    previous = f;
    const double left = 1 / std::sqrt(f);
    const double right =
        -2 * std::log10(relative_roughness_term +
                        (colebrook_reynolds_coefficient / reynolds_number) / std::sqrt(f));
    if (left - right > 0) {
      f = f + (upper - f) / 2;
      lower = previous;
    } else {
      f = f - std::fabs(lower - f) / 2;
      upper = previous;
    }
    ++passes;
  }
  return {f, passes};
}

void compute_friction_factor() {
  if (laminar_limit_reynolds > job.reynolds_number) {
    job.friction_factor = laminar_coefficient / job.reynolds_number;
    return;
  }
  job.friction_factor = colebrook_bisection(job.reynolds_number, job.absolute_roughness_ft,
                                            job.pipe_inside_diameter_in)
                            .friction_factor;
}
