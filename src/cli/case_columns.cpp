#include "cli/case_columns.h"

#include "model/unit_choices.h"

namespace {

using J = JobVariables;
using K = ColumnKind;

constexpr ChoiceName fluid_types[] = {
    {liquid_fluid, "liquid"}, {gas_fluid, "gas"}, {steam_fluid, "steam"}};
constexpr ChoiceName viscosity_units[] = {
    {viscosity_in_centipoise, "cP"}, {viscosity_in_centistokes, "cSt"}, {viscosity_in_ssu, "SSU"}};
constexpr ChoiceName flow_units[] = {{flow_in_gpm, "GPM"},
                                     {flow_in_bph, "BPH"},
                                     {flow_in_lb_hr, "lb/hr"},
                                     {flow_in_scfm, "SCFM"},
                                     {flow_in_icfm, "ICFM"}};

constexpr int id_width = 25;

// Each column names only what it has; g++ 12 warns of the members left to their default
// initializers in a designated initializer even so.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

constexpr InputColumn id(std::string_view name, Text J::*text) {
  return {.name = name,
          .kind = K::text,
          .unit = "text <= 25",
          .default_text = "empty",
          .text = text,
          .width = id_width};
}

constexpr InputColumn count(std::string_view name, std::int16_t J::*variable) {
  return {.name = name, .kind = K::count, .unit = "count", .default_text = "0", .count = variable};
}

// In screen order: the project screen, the piping screen, the manual pipe screen, the fluid
// screen, then the inputs that have no screen.
constexpr InputColumn columns[] = {
    id("project", &J::project_id),
    id("pipeline", &J::pipeline_id),
    id("fluid", &J::fluid_id),
    {.name = "nominal_size_in",
     .kind = K::number_text,
     .unit = "in",
     .default_text = "required for a table pipe",
     .text = &J::nominal_pipe_size_text,
     .value = &J::nominal_pipe_size_in,
     .width = 5},
    {.name = "schedule",
     .kind = K::count,
     .unit = "",
     .default_text = "40",
     .count = &J::pipe_schedule},
    {.name = "roughness_ft",
     .kind = K::number_text,
     .unit = "ft",
     .default_text = "0.00015; 0 for a manual pipe",
     .text = &J::absolute_roughness_text,
     .value = &J::absolute_roughness_ft,
     .width = 8},
    {.name = "length_ft",
     .kind = K::real,
     .unit = "ft",
     .default_text = "0; 1000 in all if no fittings",
     .value = &J::straight_length_ft},
    count("gate_valves", &J::gate_valve_count),
    count("globe_valves", &J::globe_valve_count),
    count("angle_valves", &J::angle_valve_count),
    count("ball_valves", &J::ball_valve_count),
    count("butterfly_valves", &J::butterfly_valve_count),
    count("plug_valves", &J::plug_valve_count),
    count("swing_check_valves", &J::swing_check_valve_count),
    count("standard_elbows", &J::std_elbow_count),
    count("long_radius_elbows", &J::long_radius_elbow_count),
    count("tee_thru_flow", &J::tee_thru_count),
    count("tee_branch_flow", &J::tee_branch_count),
    count("close_return_bends", &J::close_return_bend_count),
    count("flush_entrances", &J::flush_entrance_count),
    count("other_fittings", &J::other_fitting_count),
    {.name = "other_k",
     .kind = K::real,
     .unit = "",
     .default_text = "0",
     .value = &J::other_fitting_k},
    {.name = "outside_diameter_in",
     .kind = K::number_text,
     .unit = "in",
     .default_text = "from the pipe table",
     .text = &J::manual_od_text,
     .value = &J::pipe_outside_diameter_in,
     .width = 6},
    {.name = "inside_diameter_in",
     .kind = K::number_text,
     .unit = "in",
     .default_text = "from the pipe table",
     .text = &J::manual_id_text,
     .value = &J::pipe_inside_diameter_in,
     .width = 6},
    {.name = "wall_in",
     .kind = K::number_text,
     .unit = "in",
     .default_text = "from the pipe table",
     .text = &J::manual_wall_text,
     .value = &J::pipe_wall_thickness_in,
     .width = 6},
    {.name = "fluid_type",
     .kind = K::choice,
     .unit = "1-3 or a name",
     .default_text = "empty: neither of the three",
     .text = &J::fluid_type,
     .width = 1,
     .choices = fluid_types},
    {.name = "temperature_f",
     .kind = K::real,
     .unit = "deg F",
     .default_text = "60",
     .value = &J::inlet_temperature_f},
    {.name = "pressure_psia",
     .kind = K::real,
     .unit = "psia",
     .default_text = "14.7",
     .value = &J::inlet_pressure_psia},
    {.name = "viscosity",
     .kind = K::number_text,
     .unit = "in viscosity_units",
     .default_text = "liquid 1 cSt; gas 0.019 cP",
     .text = &J::viscosity_text,
     .value = &J::viscosity,
     .width = 8},
    {.name = "viscosity_units",
     .kind = K::choice,
     .unit = "1-3 or a name",
     .default_text = "those of the default viscosity",
     .text = &J::viscosity_units,
     .width = 1,
     .choices = viscosity_units},
    {.name = "specific_gravity",
     .kind = K::number_text,
     .unit = "",
     .default_text = "liquid: density / 62.37, or 1",
     .text = &J::specific_gravity_text,
     .value = &J::specific_gravity,
     .width = 6},
    {.name = "density_lb_ft3",
     .kind = K::number_text,
     .unit = "lb/ft3",
     .default_text = "liquid: 62.37 x SG, or 62.37",
     .text = &J::density_text,
     .value = &J::density_lb_ft3,
     .width = 6},
    {.name = "flow",
     .kind = K::real,
     .unit = "in flow_units",
     .default_text = "required",
     .value = &J::flow_rate},
    {.name = "flow_units",
     .kind = K::choice,
     .unit = "1-5 or a name",
     .default_text = "required",
     .text = &J::flow_units,
     .width = 1,
     .choices = flow_units},
    {
        .name = "elevation_change_ft",
        .kind = K::elevation,
        .unit = "ft, outlet - inlet",
        .default_text = "0",
    },
    {
        .name = "pump_efficiency",
        .kind = K::pump_efficiency,
        .unit = "fraction, 0 < e <= 1",
        .default_text = "none: no brake horsepower",
    },
};

#pragma GCC diagnostic pop

constexpr std::string_view result_columns[] = {"kinematic_viscosity_cst",
                                               "flow_cfs",
                                               "mass_flow_lb_min",
                                               "velocity_fps",
                                               "reynolds_number",
                                               "flow_regime",
                                               "friction_factor",
                                               "k_row_size_in",
                                               "fittings_equivalent_length_ft",
                                               "total_equivalent_length_ft",
                                               "friction_head_ft",
                                               "friction_head_per_100_ft",
                                               "pressure_loss_psi",
                                               "pressure_loss_per_100_ft_psi",
                                               "hydraulic_horsepower",
                                               "pressure_loss_ratio",
                                               "compressibility",
                                               "erosional_velocity_fps",
                                               "velocity_check",
                                               "static_head_ft",
                                               "total_head_ft",
                                               "total_pressure_change_psi",
                                               "total_hydraulic_horsepower",
                                               "brake_horsepower",
                                               "status",
                                               "message"};

}  // namespace

std::span<const InputColumn, input_column_count> input_columns() {
  return columns;
}

std::span<const std::string_view> result_column_names() {
  return result_columns;
}

const InputColumn* input_column_named(std::string_view name) {
  for (const InputColumn& column : columns)
    if (column.name == name) return &column;
  return nullptr;
}

std::string_view name_of_choice(const InputColumn& column, const Text& choice) {
  for (const ChoiceName& known : column.choices)
    if (choice == known.choice) return known.name;
  return {};
}
