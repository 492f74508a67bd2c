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

// Clamond's solution (D. Clamond, Ind. Eng. Chem. Res. 48, 2009, 3665-3671). With
// y = ln(10) / (2 sqrt(f)), Colebrook-White reads y + ln(y + a) = b, where
//   a = e/D Re ln(10) / 18.574,  b = ln(Re ln(10) / 5.02)   (18.574 = 2 * 2.51 * 3.7).
// Two steps of a third-order iteration from y = b - 1/5 leave y within the rounding of a double
// for every Re from 2000 and every e/D, so f = (ln(10) / 2)^2 / y^2 needs no loop.
constexpr double clamond_a_per_roughness_reynolds = 0.1239681863354175460;  // ln(10) / 18.574
constexpr double clamond_b_offset = 0.7793974884556819406;                  // ln(5.02 / ln(10))
constexpr double clamond_first_offset = 0.2;
constexpr double half_ln_10 = 1.1512925464970228420;

// One step of the iteration from the estimate y.
double clamond_step(double y, double a, double b) {
  const double y_a = y + a;
  const double e = (y + std::log(y_a) - b) / (1 + y_a);
  return y - (1 + y_a + e / 2) * e * y_a / (1 + y_a + e * (1 + e / 3));
}

}  // namespace

double colebrook_friction_factor(double reynolds_number, double relative_roughness) {
  const double a = relative_roughness * reynolds_number * clamond_a_per_roughness_reynolds;
  const double b = std::log(reynolds_number) - clamond_b_offset;
  double y = b - clamond_first_offset;
  y = clamond_step(y, a, b);
  y = clamond_step(y, a, b);
  const double root_f = half_ln_10 / y;
  return root_f * root_f;
}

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
  if (job.friction_method == FrictionMethod::colebrook) {
    const double relative_roughness =
        job.absolute_roughness_ft / (job.pipe_inside_diameter_in / inches_per_ft);
    job.friction_factor = colebrook_friction_factor(job.reynolds_number, relative_roughness);
    return;
  }
  job.friction_factor = colebrook_bisection(job.reynolds_number, job.absolute_roughness_ft,
                                            job.pipe_inside_diameter_in)
                            .friction_factor;
}

double fully_turbulent_friction_factor(double inside_diameter_in) {
  constexpr double commercial_steel_roughness_ft = 0.00015;
  constexpr double quarter = 0.25;
  const double term =
      std::log10(commercial_steel_roughness_ft /
                 (colebrook_roughness_divisor * inside_diameter_in / inches_per_ft));
  return quarter / (term * term);
}
