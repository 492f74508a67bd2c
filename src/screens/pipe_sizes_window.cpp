#include "screens/pipe_sizes_window.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "display/cells.h"
#include "display/number_text.h"
#include "display/window_text.h"
#include "display/windows.h"
#include "job.h"
#include "platform/keyboard.h"
#include "screens/size_lines.h"

namespace {

constexpr std::int16_t top_row = 2;
constexpr std::int16_t left_col = 10;
constexpr std::int16_t width = 61;
constexpr int inner_width = width - 2;
constexpr int heading_offset = 1;  // the row of the column headings, below the top frame
constexpr std::uint8_t highlight_attribute = 0x1F;  // white on blue

// A column: its heading from a column of the window, its values right-aligned to the heading's
// end through the results screen's template of the figure.
struct Column {
  int offset;
  std::string_view heading;
  std::string_view numeric_template;
};

constexpr Column size_column = {2, "Size [in]", "##.##"};
constexpr Column inside_column = {13, "ID [in]", "##.###"};
constexpr Column velocity_column = {22, "Velocity [f/s]", "####.##"};
constexpr Column loss_column = {38, "PSI / 100 ft", "####.##"};
constexpr Column check_column = {52, "Check", ""};

using LineText = std::array<char, inner_width>;

// Text placed from a column of the window (1 is the first inside the frame).
void place(LineText& line, int offset, std::string_view text) {
  const int first = std::max(offset - 1, 0);
  for (int i = 0; i < static_cast<int>(text.size()) && first + i < inner_width; ++i)
    line[first + i] = text[i];
}

// The figure in its column's template; one too wide for the column, as the results screen's
// overflow form may be, is the overflow mark "%" and the value in as many significant digits as
// fit: "%3.35875E+06".
Text fitted_figure(double value, const Column& column) {
  const int width = static_cast<int>(column.heading.size());
  const Text figure = template_format(value, column.numeric_template);
  if (figure.size() <= width) return figure;
  for (int precision = width; precision >= 0; --precision) {
    char digits[32];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value,
                                          std::chars_format::scientific, precision)
                                .ptr;
    Text shown("%");
    for (const char* c = digits; c != end; ++c) shown += *c == 'e' ? 'E' : *c;
    if (shown.size() <= width) return shown;
  }
  return Text("%");
}

void place_figure(LineText& line, const Column& column, double value) {
  const Text figure = fitted_figure(value, column);
  const int end = column.offset + static_cast<int>(column.heading.size());
  place(line, end - figure.size(), figure.view());
}

std::string_view level_text(const SizeLine& size) {
  if (size.refused) return "REFUSED";
  switch (size.level) {
    case CheckLevel::caution:
      return "CAUTION";
    case CheckLevel::warning:
      return "WARNING";
    case CheckLevel::none:
      break;
  }
  return {};
}

LineText text_of(const SizeLine& size) {
  LineText line;
  line.fill(' ');
  place_figure(line, size_column, size.nominal_size_in);
  place_figure(line, inside_column, size.inside_diameter_in);
  if (!size.refused) {
    place_figure(line, velocity_column, size.velocity_fps);
    place_figure(line, loss_column, size.pressure_loss_per_100_ft_psi);
  }
  place(line, check_column.offset, level_text(size));
  return line;
}

LineText headings() {
  LineText line;
  line.fill(' ');
  for (const Column& column :
       {size_column, inside_column, velocity_column, loss_column, check_column})
    place(line, column.offset, column.heading);
  return line;
}

Text title_of(std::int16_t schedule) {
  char digits[8];
  const char* const end = std::to_chars(digits, digits + sizeof digits, schedule).ptr;
  Text title = "PIPE SIZES - SCHEDULE ";
  title += std::string_view(digits, static_cast<std::size_t>(end - digits));
  return title;
}

void write_line(int row_offset, const LineText& line, bool highlighted) {
  const std::string_view text(line.data(), line.size());
  if (highlighted) {
    screen_write(static_cast<std::int16_t>(top_row + row_offset), left_col + 1, text,
                 highlight_attribute);
  } else {
    window_print(static_cast<std::int16_t>(row_offset), 1, text);
  }
}

}  // namespace

void show_pipe_sizes_window() {
  // Worked out before the window opens: its key wait is a trap point, and the quit prompt's
  // restart must find the job variables as the pass left them.
  const SizeLines sizes = size_lines_of_pass();
  open_message_window(top_row, left_col, static_cast<std::int16_t>(sizes.count + 3), width);
  window_title(2, title_of(sizes.schedule).view());
  write_line(heading_offset, headings(), false);
  for (int i = 0; i < sizes.count; ++i) {
    const SizeLine& size = sizes.lines[i];
    write_line(heading_offset + 1 + i, text_of(size),
               size.nominal_size_in == job.nominal_pipe_size_in);
  }
  wait_for_key();
  close_window();
}
