#include "fields/fluid_fields.h"

#include "job.h"
#include "model/defaults.h"
#include "model/reference_conditions.h"

using J = JobVariables;

namespace {

// The fields as they are entered; their help and what the completion may supply follow.
constexpr std::array<ScreenField, fluid_field_count> entered_fields = {
    choice_field(
        "Type of Fluid................: ", 8, 15, 46, &J::fluid_type, fluid_type_codes.view(),
        {"fluid_type", "1-3 or a name", "empty: neither of the three", fluid_type_choices}),
    real_field("Inlet Temperature [F]........:", 9, 15, 7, 45, &J::inlet_temperature_f,
               {.name = "temperature_f",
                .unit = {},
                .default_text = "60; steam: its saturation temperature",
                .rule = CellRule::above_absolute_zero,
                .given = &J::temperature_given,
                .si = {"temperature_c",
                       {},
                       "@; steam: its saturation temperature",
                       Quantity::temperature,
                       default_temperature_f},
                .quantity = Quantity::temperature}),
    real_field("Inlet Pressure [psia]........:", 10, 15, 7, 45, &J::inlet_pressure_psia,
               {.name = "pressure_psia",
                .unit = {},
                .default_text = "14.7; written empty",
                .rule = CellRule::above_zero,
                .default_is_written_empty = true,
                .si = {"pressure_kpa",
                       {},
                       "@; written empty",
                       Quantity::absolute_pressure,
                       default_pressure_psia},
                .quantity = Quantity::absolute_pressure}),
    number_text_field("Viscosity....................:", 11, 15, 8, 45, &J::viscosity_text,
                      &J::viscosity, "VISCOSITY", {},
                      {"viscosity",
                       "in viscosity_units",
                       "liquid 1 cSt; gas 0.019 cP; steam: the steam tables",
                       {},
                       nullptr,
                       CellRule::above_zero,
                       nullptr,
                       true}),
    choice_field("Viscosity Units..............: ", 12, 15, 46, &J::viscosity_units,
                 viscosity_unit_codes.view(),
                 {"viscosity_units", "1-3 or a name", "those of the default viscosity",
                  viscosity_unit_choices}),
    number_text_field(
        "Specific Gravity.............:", 13, 15, 6, 45, &J::specific_gravity_text,
        &J::specific_gravity, "SPECIFIC GRAVITY", "#.####",
        {.name = "specific_gravity",
         .unit = "liquid: to water; gas: to air",
         .default_text = "liquid: density / 62.37, or 1",
         .rule = CellRule::above_zero,
         .zero_is_not_given = true,
         .si = {"specific_gravity", "liquid: to water; gas: to air", "liquid: density / #, or 1",
                Quantity::density, water_density_lb_ft3}}),
    number_text_field(
        "Density [lb/ft^3]............:", 14, 15, 6, 45, &J::density_text, &J::density_lb_ft3,
        "DENSITY", {},
        {.name = "density_lb_ft3",
         .unit = {},
         .default_text = "liquid: 62.37 x SG, or 62.37; gas: from SG; steam: the steam tables",
         .rule = CellRule::above_zero,
         .zero_is_not_given = true,
         .si = {"density_kg_m3",
                {},
                "liquid: # x SG, or @; gas: from SG; steam: the steam tables",
                Quantity::density,
                water_density_lb_ft3},
         .quantity = Quantity::density}),
    real_field("Flow Rate....................:", 16, 15, 9, 45, &J::flow_rate,
               {"flow", "in flow_units", "required", {}, nullptr, CellRule::not_negative}),
    choice_field("Flow Units...................: ", 17, 15, 46, &J::flow_units,
                 flow_unit_codes.view(),
                 {.name = "flow_units",
                  .unit = "1-5 or a name",
                  .default_text = "required",
                  .choices = flow_unit_choices,
                  .si = {"flow_units", "a name", "required"}}),
};

// The fields with their help, in their order, and what the completion may supply.
constexpr std::array<ScreenField, fluid_field_count> with_help() {
  std::array<ScreenField, fluid_field_count> fields = entered_fields;
  constexpr FieldHelp helps[fluid_field_count] = {
      {"Unit: a choice", "1 liquid, 2 gas, 3 steam", "Water or oil 1; natural gas, air 2",
       "Steam 3: from the steam tables"},
      {"Unit: degrees F", "Default 60; steam: its saturation", "Water at 60 F; steam at 150 psia",
       "saturates at 358.4 F"},
      {"Unit: psia, absolute", "Default 14.7, the atmosphere", "Steam 150 psia; gas main 100 psia",
       "A liquid stated gets its outlet"},
      {"Unit: those of Viscosity Units", "Default liquid 1 cSt, gas 0.019 cP",
       "Water at 60 F 1.12 cSt; air .018 cP", "Steam: from the steam tables"},
      {"Unit: a choice", "1 cP, 2 cSt, 3 SSU (above 50)", "Default: with the default viscosity",
       "Water 2 (cSt); gas and steam 1 (cP)"},
      {"Unit: none; liquid to water, gas air", "Default liquid: density/62.37, or 1",
       "Water 1.0; natural gas 0.6; air 1.0", "One of SG and density is required"},
      {"Unit: lb/ft3", "Default liquid 62.37 x SG, or 62.37", "Water at 60 F 62.37 lb/ft3",
       "Gas: from SG; steam: steam tables"},
      {"Unit: those of Flow Units", "Default: none, required", "Water in a 2 in pipe 100 GPM",
       "Steam 4000 lb/hr; gas 1000 SCFM"},
      {"Unit: a choice", "1 GPM 2 BPH 3 lb/hr 4 SCFM 5 ICFM", "Default: none, required",
       "Liquid 1 or 2; gas 4 or 5; steam 3"},
  };
  for (int i = 0; i < fluid_field_count; ++i) fields[i].help = helps[i];
  // What the completion may supply; the text fields' typed marks are their texts.
  supply(fields[1], &FluidDerivation::temperature, &J::inlet_temperature_typed);
  supply(fields[2], &FluidDerivation::pressure, &J::inlet_pressure_typed);
  supply(fields[3], &FluidDerivation::viscosity);
  supply(fields[4], &FluidDerivation::viscosity_units, &J::viscosity_units_typed);
  supply(fields[5], &FluidDerivation::specific_gravity);
  supply(fields[6], &FluidDerivation::density);
  return fields;
}

}  // namespace

constexpr std::array<ScreenField, fluid_field_count> fluid_fields = with_help();
