#include "solve/solve_command.h"

#include <array>
#include <string>

#include "formats/command_options.h"
#include "line/line_command.h"
#include "model/si_units.h"

namespace {

constexpr std::array<NamedChoice<SolveFor>, 2> quantities = {
    {{"flow", SolveFor::flow}, {"inlet-pressure", SolveFor::inlet_pressure}}};

std::string solve_notes(UnitSystem system) {
  const bool si = system == UnitSystem::si;
  return std::string(
             "--for flow finds the flow at which the outlet pressure falls to the target,\n"
             "from the row's inlet pressure, in the row's flow units; --for inlet-pressure\n"
             "the inlet pressure at which the outlet is the target, at the row's mass flow.\n"
             "A file with a line column is solved line by line (see 'kalvor line --help').\n"
             "Bisection keeps one end of its bracket meeting the target (an outlet at or\n"
             "above it) and the other not, to 1e-9 of the answer, which is the end that\n"
             "meets it. With --friction colebrook the outlet is monotone and the answer\n"
             "unique; the classic factor steps, so an answer need not be. No inlet pressure\n"
             "above 10000 psia is tried; a gas's flow stops at the choke.\n"
             "Output: the rows at the answer, with solved_for and solved_value (the flow in\n"
             "the row's flow units, or the inlet pressure in ") +
         (si ? "kPa" : "psia") +
         ").\n"
         "Exit status: 0 every case solved, 1 a case with no answer or refused, 2 bad\n"
         "input, usage or output that cannot be written.\n";
}

}  // namespace

void add_solve_options(CLI::App& solve, SolveOptions& options, double& outlet_pressure) {
  choice_option<SolveFor>(solve, "--for", options.quantity, quantities, "The quantity to find")
      ->required();
  solve
      .add_option("--outlet-pressure", outlet_pressure,
                  "The outlet pressure to reach, psia (kPa with --units si)")
      ->type_name("P")
      ->required()
      ->check(above_zero);
  add_line_run_options(solve, options.line);
}

void take_solve_target(SolveOptions& options, double outlet_pressure) {
  options.outlet_pressure_psia =
      options.line.units == UnitSystem::si ? to_us(psi_to_kpa, outlet_pressure) : outlet_pressure;
}

void show_solve_help_in(CLI::App& solve, UnitSystem system) {
  solve.footer(solve_notes(system));
}
