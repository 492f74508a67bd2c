#include "model/results_guard.h"

#include <cmath>

#include "job.h"

std::string_view unrepresentable_results_reason() {
  const double length_ft = job.total_equivalent_length_ft;
  const double figures[] = {job.velocity_fps,
                            job.reynolds_number,
                            job.friction_factor,
                            job.straight_length_ft,
                            length_ft,
                            length_ft - job.straight_length_ft,
                            job.friction_head_ft,
                            job.friction_head_ft / length_ft * 100,
                            job.pressure_loss_psi,
                            job.pressure_loss_psi / length_ft * 100,
                            job.hydraulic_horsepower};
  for (const double figure : figures)
    if (!std::isfinite(figure)) return "INPUTS ARE OUTSIDE THE RANGE THE CALCULATION CAN REPRESENT";
  return {};
}
