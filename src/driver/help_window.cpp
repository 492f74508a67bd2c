#include "driver/help_window.h"

#include "display/window_text.h"
#include "display/windows.h"

namespace {

constexpr std::string_view close_help = "Strike Any Key to Continue";

// The keys that type into a field of each kind, and those that take back.
constexpr std::string_view keys_of(EntryKind kind) {
  switch (kind) {
    case EntryKind::real:
      return "Keys: 0-9, and . for the decimals";
    case EntryKind::integer:
      return "Keys: 0-9";
    case EntryKind::text:
      return "Keys: any character";
    case EntryKind::choice:
      return "Keys: one of the choices";
  }
  return {};
}
constexpr std::string_view taking_back = "Backspace takes one back, Delete all";

constexpr HelpLines keys_help = {
    "Up/Down/Enter  previous/next field",  "Esc            leaves the screen",
    "Backspace      deletes the last one", "Delete         empties the field",
    "F1             help on the field",    "F5             sizes, on the results",
    "F10            quit or restart",      close_help,
};

// Rows of the window, from 1 inside the frame, and where its lines start.
constexpr int name_row = 1;
constexpr int text_col = 2;

}  // namespace

std::string_view field_name(const ScreenField& field) {
  std::string_view name = field.label;
  while (!name.empty() && std::string_view(".: =").find(name.back()) != std::string_view::npos)
    name.remove_suffix(1);
  return name;
}

HelpLines help_lines(const ScreenField* field) {
  if (field == nullptr) return keys_help;
  const FieldHelp& help = field->help;
  return {field_name(*field),   help.unit,   help.defaults, help.typical, help.more_typical,
          keys_of(field->kind), taking_back, close_help};
}

void open_help_window(const ScreenField* field) {
  open_message_window(5, 20, 10, 40);
  window_title(2, "Help Screen #1");
  const HelpLines lines = help_lines(field);
  for (int row = 1; row <= help_rows; ++row) {
    const std::string_view line = lines[static_cast<std::size_t>(row - 1)];
    const bool centred = row == help_rows || (field != nullptr && row == name_row);
    if (centred)
      window_center(static_cast<std::int16_t>(row), line);
    else
      window_print(static_cast<std::int16_t>(row), text_col, line);
  }
}
