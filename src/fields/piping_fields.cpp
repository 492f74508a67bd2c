#include "fields/piping_fields.h"

#include "job.h"
#include "model/defaults.h"

namespace {

constexpr int count_width = 3;

// Where each fitting kind's line stands, in the order of the kinds.
struct FittingPlace {
  int row;
  int label_col;
  int field_col;
};

constexpr std::array<FittingPlace, screen_fitting_kind_count> fitting_places = {{
    {13, 5, 36},
    {14, 5, 36},
    {15, 5, 36},
    {16, 5, 36},
    {17, 5, 36},
    {18, 5, 36},
    {19, 5, 36},
    {13, 42, 72},
    {14, 42, 72},
    {15, 42, 72},
    {16, 42, 72},
    {17, 42, 72},
    {18, 42, 72},
    {21, 5, 36},
}};

// Every count's help: its name is its label.
constexpr FieldHelp fitting_count_help = {"Unit: a count, 0 to 999", "Default 0",
                                          "Each adds the K of its kind", "at the nominal size"};

constexpr FieldHelp pipe_helps[pipe_field_count] = {
    {"Unit: inches, nominal", "Default: none; the table 0.5 to 24",
     "Typical 2 or 4 (see the sizes)", "Sizes not in the table: by hand"},
    {"Unit: a schedule number", "Default 40", "Typical 40 (standard) or 80 (XS)",
     "Not every schedule has every size"},
    {"Unit: feet", "Default 0.00015, commercial steel", "Drawn tubing 0.000005",
     "Cast iron 0.00085"},
    {"Unit: feet", "Default 0; 1000 if no fittings too", "Typical 200 ft of straight pipe"},
};

constexpr FieldHelp other_k_help = {"Unit: none, a resistance coefficient", "Default 0",
                                    "Sharp entrance 0.5; exit 1.0",
                                    "Counted by the line to its left"};

}  // namespace

constexpr std::array<ScreenField, piping_field_count> piping_fields = [] {
  std::array<ScreenField, piping_field_count> fields = {
      number_text_field("Nominal Pipe Size [in].........:", 7, 15, 5, 48,
                        &JobVariables::nominal_pipe_size_text, &JobVariables::nominal_pipe_size_in,
                        "NOMINAL PIPE SIZE", {},
                        {.name = "nominal_size_in",
                         .unit = {},
                         .default_text = "required for a table pipe",
                         .si = {"nominal_size_dn", {}, "required for a table pipe"},
                         .quantity = Quantity::nominal_size}),
      integer_field("Pipe Schedule .................:", 8, 15, 3, 48, &JobVariables::pipe_schedule,
                    {"schedule", "", "40"}),
      number_text_field("Absolute Roughness [ft]........: ", 9, 15, 8, 48,
                        &JobVariables::absolute_roughness_text,
                        &JobVariables::absolute_roughness_ft, "ABSOLUTE ROUGHNESS", "#.######",
                        {.name = "roughness_ft",
                         .unit = {},
                         .default_text = "0.00015; 0 for a manual pipe",
                         .given = &JobVariables::roughness_given,
                         .si = {"roughness_mm",
                                {},
                                "@; 0 for a manual pipe",
                                Quantity::roughness,
                                default_roughness_ft},
                         .quantity = Quantity::roughness}),
      real_field("Length of Straight Pipe [ft]...:", 10, 15, 8, 48,
                 &JobVariables::straight_length_ft,
                 {.name = "length_ft",
                  .unit = {},
                  .default_text = "0; 1000 in all if no fittings",
                  .rule = CellRule::not_negative,
                  .si = {"length_m",
                         {},
                         "0; @ in all if no fittings",
                         Quantity::length,
                         default_length_without_pipe_ft},
                  .quantity = Quantity::length}),
  };
  for (int kind = 0; kind < screen_fitting_kind_count; ++kind) {
    const FittingPlace& place = fitting_places[kind];
    fields[pipe_field_count + kind] = integer_field(
        fitting_kinds[kind].label, place.row, place.label_col, count_width, place.field_col,
        fitting_kinds[kind].count, {fitting_kinds[kind].column_name, "count", "0"});
  }
  fields[piping_field_count - 1] =
      real_field("Resistance Coeffiecient, K = ", 21, 42, 5, 72, &JobVariables::other_fitting_k,
                 {"other_k", "", "0", {}, nullptr, CellRule::not_negative});
  for (int i = 0; i < pipe_field_count; ++i) fields[i].help = pipe_helps[i];
  for (int kind = 0; kind < screen_fitting_kind_count; ++kind)
    fields[pipe_field_count + kind].help = fitting_count_help;
  fields[piping_field_count - 1].help = other_k_help;
  return fields;
}();
