#include "fields/manual_pipe_fields.h"

#include "job.h"

namespace {

using J = JobVariables;

constexpr int dimension_width = 6;

constexpr ColumnNote dimension(std::string_view name, std::string_view si_name, double J::*used) {
  constexpr std::string_view from_the_table = "from the pipe table";
  return {.name = name,
          .unit = {},
          .default_text = from_the_table,
          .dimension = used,
          .si = {si_name, {}, from_the_table},
          .quantity = Quantity::diameter};
}

// The fields as they are entered; their help follows.
constexpr std::array<ScreenField, manual_pipe_field_count> entered_fields = {
    text_field(
        "Pipe Outside Diameter [in]....:", 10, 10, dimension_width, 42, &J::manual_od_text,
        dimension("outside_diameter_in", "outside_diameter_mm", &J::pipe_outside_diameter_in)),
    text_field("Pipe Inside Diameter [in].....:", 11, 10, dimension_width, 42, &J::manual_id_text,
               dimension("inside_diameter_in", "inside_diameter_mm", &J::pipe_inside_diameter_in)),
    text_field("Pipe Wall Thickness [in]......:", 12, 10, dimension_width, 42, &J::manual_wall_text,
               dimension("wall_in", "wall_mm", &J::pipe_wall_thickness_in)),
};

// The fields with their help, in their order.
constexpr std::array<ScreenField, manual_pipe_field_count> with_help() {
  std::array<ScreenField, manual_pipe_field_count> fields = entered_fields;
  constexpr FieldHelp helps[manual_pipe_field_count] = {
      {"Unit: inches", "Default: from the other two", "2 in pipe 2.375 in; 4 in 4.5 in",
       "Give two of OD, ID and wall"},
      {"Unit: inches", "Default: from the other two", "2 in sch 40 2.067 in; 4 in 4.026",
       "Give two of OD, ID and wall"},
      {"Unit: inches", "Default: from the other two", "2 in sch 40 0.154 in; 4 in 0.237",
       "Give two of OD, ID and wall"},
  };
  for (int i = 0; i < manual_pipe_field_count; ++i) fields[i].help = helps[i];
  return fields;
}

}  // namespace

constexpr std::array<ScreenField, manual_pipe_field_count> manual_pipe_fields = with_help();
