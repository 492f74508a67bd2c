#include "fields/project_fields.h"

#include "job.h"

namespace {

constexpr int identifier_width = 25;
constexpr std::string_view identifier_unit = "text <= 25";

// The fields as they are entered; their help follows.
constexpr std::array<ScreenField, project_field_count> entered_fields = {
    text_field("Project Identifier.......:", 10, 10, identifier_width, 38,
               &JobVariables::project_id, {"project", identifier_unit, "empty"}),
    text_field("Pipeline ID..............:", 11, 10, identifier_width, 38,
               &JobVariables::pipeline_id, {"pipeline", identifier_unit, "empty"}),
    text_field("Fluid ID.................:", 12, 10, identifier_width, 38, &JobVariables::fluid_id,
               {"fluid", identifier_unit, "empty"}),
};

// The fields with their help, in their order.
constexpr std::array<ScreenField, project_field_count> with_help() {
  std::array<ScreenField, project_field_count> fields = entered_fields;
  constexpr FieldHelp helps[project_field_count] = {
      {"Unit: text, up to 25 characters", "Default: empty", "A job number: PLANT 7 EXPANSION",
       "Shown on the results"},
      {"Unit: text, up to 25 characters", "Default: empty", "A line number: 2-ST-101",
       "Shown on the results"},
      {"Unit: text, up to 25 characters", "Default: empty", "WATER; NATURAL GAS; STEAM 150",
       "Shown on the results"},
  };
  for (int i = 0; i < project_field_count; ++i) fields[i].help = helps[i];
  return fields;
}

}  // namespace

constexpr std::array<ScreenField, project_field_count> project_fields = with_help();
