#include "fields/manual_pipe_fields.h"

#include "job.h"

namespace {

using J = JobVariables;

constexpr int dimension_width = 6;

constexpr ColumnNote dimension(std::string_view name, std::string_view si_name, double J::*used) {
  constexpr std::string_view from_the_table = "from the pipe table";
  return {.name = name,
          .unit = "in",
          .default_text = from_the_table,
          .dimension = used,
          .si = {si_name, "mm", from_the_table, in_to_mm}};
}

}  // namespace

constexpr std::array<ScreenField, manual_pipe_field_count> manual_pipe_fields = {
    with_help(
        text_field(
            "Pipe Outside Diameter [in]....:", 10, 10, dimension_width, 42, &J::manual_od_text,
            dimension("outside_diameter_in", "outside_diameter_mm", &J::pipe_outside_diameter_in)),
        {"Unit: inches", "Default: from the other two", "2 in pipe 2.375 in; 4 in 4.5 in",
         "Give two of OD, ID and wall"}),
    with_help(
        text_field(
            "Pipe Inside Diameter [in].....:", 11, 10, dimension_width, 42, &J::manual_id_text,
            dimension("inside_diameter_in", "inside_diameter_mm", &J::pipe_inside_diameter_in)),
        {"Unit: inches", "Default: from the other two", "2 in sch 40 2.067 in; 4 in 4.026",
         "Give two of OD, ID and wall"}),
    with_help(text_field("Pipe Wall Thickness [in]......:", 12, 10, dimension_width, 42,
                         &J::manual_wall_text,
                         dimension("wall_in", "wall_mm", &J::pipe_wall_thickness_in)),
              {"Unit: inches", "Default: from the other two", "2 in sch 40 0.154 in; 4 in 0.237",
               "Give two of OD, ID and wall"}),
};
