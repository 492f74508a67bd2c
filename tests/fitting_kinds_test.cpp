#include <gtest/gtest.h>

#include <cstdint>

#include "job.h"
#include "model/losses.h"
#include "support/headless.h"

namespace {

// One fitting of one kind on a schedule 40 pipe, without straight pipe. The expected length is
// K * D / 12 / f, worked out by hand with the K of the kind's column in the row of the size, so
// that a wrong column, a wrong row or a changed K shows.
struct OneFittingCase {
  const char* kind;
  std::int16_t JobVariables::*count;
  double nominal_size_in;
  double inside_diameter_in;
  double friction_factor;
  double k;  // as listed for the size
  double equivalent_length_ft;
};

const OneFittingCase one_fitting_cases[] = {
    {"gate valve", &JobVariables::gate_valve_count, 0.5, 0.622, 0.03, 0.22, 0.3801111},
    {"globe valve", &JobVariables::globe_valve_count, 0.75, 0.824, 0.028, 9.2, 22.561905},
    {"angle valve", &JobVariables::angle_valve_count, 1.0, 1.049, 0.025, 1.27, 4.4407667},
    {"ball valve", &JobVariables::ball_valve_count, 1.25, 1.380, 0.024, 0.07, 0.3354167},
    {"butterfly valve", &JobVariables::butterfly_valve_count, 2.0, 2.067, 0.02, 0.86, 7.40675},
    {"plug valve", &JobVariables::plug_valve_count, 1.5, 1.610, 0.022, 0.38, 2.3174242},
    {"swing check valve", &JobVariables::swing_check_valve_count, 6.0, 6.065, 0.017, 1.5,
     44.595588},
    {"standard elbow", &JobVariables::std_elbow_count, 24.0, 22.626, 0.013, 0.36, 52.213846},
    {"long radius elbow", &JobVariables::long_radius_elbow_count, 5.0, 5.047, 0.017, 0.28,
     6.9272549},
    {"tee, through flow", &JobVariables::tee_thru_count, 2.5, 2.469, 0.019, 0.36, 3.8984211},
    {"tee, branch flow", &JobVariables::tee_branch_count, 12.0, 11.938, 0.014, 0.78, 55.426429},
    {"close return bend", &JobVariables::close_return_bend_count, 4.0, 4.026, 0.018, 0.85,
     15.843056},
    {"flush entrance", &JobVariables::flush_entrance_count, 3.0, 3.068, 0.019, 0.5, 6.7280702},
    {"other fitting, K 2.5", &JobVariables::other_fitting_count, 10.0, 10.02, 0.016, 2.5,
     130.46875},
};

TEST(FittingKinds, OneFittingOfEachKindCountsAsItsKTimesDiameterOverF) {
  reset_headless_program();
  load_built_in_tables();
  for (const OneFittingCase& c : one_fitting_cases) {
    SCOPED_TRACE(c.kind);
    job = JobVariables{};
    job.nominal_pipe_size_in = c.nominal_size_in;
    job.pipe_inside_diameter_in = c.inside_diameter_in;
    job.friction_factor = c.friction_factor;
    job.other_fitting_k = 2.5;  // counts only with other fittings
    job.*c.count = 1;
    compute_equivalent_length();
    EXPECT_NEAR(job.total_equivalent_length_ft, c.equivalent_length_ft, 1e-6) << "K " << c.k;
  }
}

}  // namespace
