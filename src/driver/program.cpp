#include "driver/program.h"

#include <algorithm>
#include <array>

#include "display/window_text.h"
#include "display/windows.h"
#include "driver/program_state.h"
#include "driver/title_screen.h"
#include "driver/traps.h"
#include "job.h"
#include "model/calculation.h"
#include "model/tables.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "screens/fluid_derivation.h"
#include "screens/fluid_screen.h"
#include "screens/pipe_lookup.h"
#include "screens/piping_screen.h"
#include "screens/project_screen.h"
#include "screens/results_screen.h"
#include "services/restart.h"

namespace {

using Step = void (*)();

constexpr std::array<Step, 6> steps_before_calculation = {
    show_piping_screen, enter_piping_fields, check_pipe_definition,
    show_fluid_screen,  enter_fluid_fields,  derive_fluid_properties};
constexpr int fluid_screen_step = 3;

// The pass, in its fixed order: the screens and the checks of their inputs, the calculation, the
// results. The fluid screen is the second place a restart may resume.
constexpr auto pass_steps = [] {
  std::array<Step, steps_before_calculation.size() + calculation_steps.size() + 1> steps{};
  auto next =
      std::copy(steps_before_calculation.begin(), steps_before_calculation.end(), steps.begin());
  next = std::copy(calculation_steps.begin(), calculation_steps.end(), next);
  *next = show_results;
  return steps;
}();

int first_step_of(PassStep target) {
  return target == PassStep::show_fluid_screen ? fluid_screen_step : 0;
}

// Every boundary between two steps is a trap point.
void run_steps(const Step* first, const Step* last) {
  for (const Step* step = first; step != last; ++step) {
    trap_point();
    (*step)();
  }
}

// Loading runs under the please-wait window with no trap point, so a quit prompt can never leave
// the tables half loaded or the window open.
void load_under_please_wait_window() {
  open_message_window(5, 20, 5, 40);
  window_center(2, "PLEASE WAIT, INITIALIZING DATABASE");
  platform_present();  // the animation showed only the frames; the text must be seen too
  install_key_traps();
  load_pipe_table();
  load_fitting_table_1();
  load_fitting_table_2();
  close_window();
}

// Returns where the first pass begins: the piping screen, unless a restart named another step.
PassStep identify_project() {
  try {
    const std::array<Step, 2> identification = {show_project_screen, enter_project_fields};
    run_steps(identification.begin(), identification.end());
  } catch (const RestartPass& restart) {
    discard_open_windows();
    return restart.target;
  }
  return PassStep::show_piping_screen;
}

}  // namespace

void run_program(CalculationMethods methods) {
  reset_program_state();
  job.friction_method = methods.friction;
  job.fittings_method = methods.fittings;
  show_title_screen();
  load_under_please_wait_window();
  PassStep resume_at = identify_project();
  for (;;) {
    try {
      run_steps(pass_steps.begin() + first_step_of(resume_at), pass_steps.end());
      resume_at = PassStep::show_piping_screen;
    } catch (const RestartPass& restart) {
      discard_open_windows();
      resume_at = restart.target;
    }
  }
}
