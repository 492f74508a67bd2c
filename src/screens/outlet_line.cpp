#include "screens/outlet_line.h"

#include "display/cells.h"
#include "screens/check_line_text.h"
#include "services/screen_frame.h"

namespace {

constexpr int outlet_line_row = 24;
constexpr std::int16_t light_grey = 7;
constexpr std::int16_t blue = 1;

}  // namespace

Text outlet_line_text(const ResultsFigures& figures) {
  if (!figures.has_outlet_pressure) return {};
  Text text = "OUTLET PRESSURE ";
  text += check_line_pressure(figures.outlet_pressure_psia).view();
  if (figures.is_compressible) text += " (ISOTHERMAL)";
  return text;
}

void write_outlet_line(const ResultsFigures& figures) {
  const Text text = outlet_line_text(figures);
  if (text.empty()) return;
  screen_write(outlet_line_row, static_cast<std::int16_t>(centred_column(text.view())), text.view(),
               static_cast<std::uint8_t>(text_attribute(light_grey, blue)));
}
