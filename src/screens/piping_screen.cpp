#include "screens/piping_screen.h"

#include <array>

#include "entry/field_loop.h"
#include "entry/screen_field.h"
#include "job.h"
#include "model/fitting_kinds.h"
#include "model/typed_numbers.h"
#include "screen/cursor_output.h"
#include "screen/windows.h"
#include "screens/piping_help.h"
#include "services/field_table.h"
#include "services/placed_text.h"
#include "services/refusal.h"
#include "services/screen_opening.h"

namespace {

constexpr int count_width = 3;

// Where each fitting kind's line stands, in the order of the kinds.
struct FittingPlace {
  int row;
  int label_col;
  int field_col;
};

constexpr std::array<FittingPlace, fitting_kind_count> fitting_places = {{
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

constexpr std::array<ScreenField, piping_field_count> piping_fields = [] {
  std::array<ScreenField, piping_field_count> fields = {
      number_text_field("Nominal Pipe Size [in].........:", 7, 15, 5, 48,
                        &JobVariables::nominal_pipe_size_text, &JobVariables::nominal_pipe_size_in,
                        "NOMINAL PIPE SIZE"),
      integer_field("Pipe Schedule .................:", 8, 15, 3, 48, &JobVariables::pipe_schedule),
      number_text_field("Absolute Roughness [ft]........: ", 9, 15, 8, 48,
                        &JobVariables::absolute_roughness_text,
                        &JobVariables::absolute_roughness_ft, "ABSOLUTE ROUGHNESS", "#.######"),
      real_field("Length of Straight Pipe [ft]...:", 10, 15, 8, 48,
                 &JobVariables::straight_length_ft),
  };
  for (int kind = 0; kind < fitting_kind_count; ++kind) {
    const FittingPlace& place = fitting_places[kind];
    fields[pipe_field_count + kind] =
        integer_field(fitting_kinds[kind].label, place.row, place.label_col, count_width,
                      place.field_col, fitting_kinds[kind].count);
  }
  fields[piping_field_count - 1] =
      real_field("Resistance Coeffiecient, K = ", 21, 42, 5, 72, &JobVariables::other_fitting_k);
  return fields;
}();

constexpr PlacedText piping_notes[] = {
    {6, 65, "{Defaults}"},           {8, 65, "{40}"}, {9, 65, "{0.00015}"}, {10, 65, "{1000}"},
    {12, 30, "Valves and Fittings"},
};

// The first three fields keep their help window up exactly while they are edited.
void edit_piping_field(int field_index, std::string_view exit_keys, Text& exit_key) {
  const bool has_help = field_index <= piping_fields_with_help;
  if (has_help) open_piping_help_window(field_index);
  enter_screen_field(piping_fields[field_index - 1], exit_keys, exit_key);
  if (has_help) close_window();
}

}  // namespace

void show_piping_screen() {
  start_screen("KALVOR:  PIPING SYSTEM DEFINITION");
  draw_screen_fields(piping_fields);
  write_placed_texts(piping_notes);
  set_prompt_colour();
  write_line_at(23, 25, "Strike [ESC] to Continue");
}

void enter_piping_fields() {
  run_field_loop(piping_field_count, edit_piping_field);
  refuse_if(take_field_numbers(piping_fields).view(), PassStep::show_piping_screen);
}

std::span<const ScreenField, piping_field_count> piping_screen_fields() {
  return piping_fields;
}
