#include "report/report_html.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "formats/safe_text.h"

namespace {

constexpr int display_digits = 6;
constexpr int significant_digits = 4;
// From here on the general format would switch to an exponent, which a table need not show.
constexpr double plain_from = 1e6;
constexpr double plain_below = 1e15;

std::string_view reference_of(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return {};
  }
}

void put_chars(TextOut& out, const char* start, std::to_chars_result written) {
  out.put(std::string_view(start, static_cast<std::size_t>(written.ptr - start)));
}

}  // namespace

void write_html_text(TextOut& out, std::string_view text) {
  std::size_t plain_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view reference = reference_of(text[i]);
    if (reference.empty()) continue;
    put_safe_text(out, text.substr(plain_start, i - plain_start));
    out.put(reference);
    plain_start = i + 1;
  }
  put_safe_text(out, text.substr(plain_start));
}

void write_display_number(TextOut& out, double value) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || magnitude < plain_from || magnitude >= plain_below) {
    write_tick_number(out, value);
    return;
  }
  char text[32];
  put_chars(out, text,
            std::to_chars(text, std::end(text), std::round(value), std::chars_format::fixed, 0));
}

void write_tick_number(TextOut& out, double value) {
  if (!std::isfinite(value)) {
    out.put('-');
    return;
  }
  char text[32];
  put_chars(out, text,
            std::to_chars(text, std::end(text), value, std::chars_format::general, display_digits));
}

void write_significant(TextOut& out, double value) {
  if (!std::isfinite(value)) {
    out.put('-');
    return;
  }
  char text[48];
  if (value == 0) {
    put_chars(out, text, std::to_chars(text, std::end(text), 0.0, std::chars_format::fixed, 0));
    return;
  }
  // The decimals of the last significant digit; rounding 9999.6 to 10000 gains a digit before the
  // point, which the exponent of the rounded value tells.
  const auto decimals_of = [](double v) {
    return significant_digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v))));
  };
  const int first = decimals_of(value);
  const double scale = std::pow(10.0, first);
  const double rounded = std::round(value * scale) / scale;
  const int decimals = std::max(0, decimals_of(rounded));
  const std::to_chars_result fixed =
      std::to_chars(text, std::end(text), rounded, std::chars_format::fixed, decimals);
  if (std::fabs(rounded) < plain_below && fixed.ec == std::errc()) {
    put_chars(out, text, fixed);
    return;
  }
  // From 10^15 a double's plain digits go past its precision, and below 10^-43 they fill more
  // than the 48 characters: the same four digits with an exponent.
  put_chars(out, text,
            std::to_chars(text, std::end(text), value, std::chars_format::scientific,
                          significant_digits - 1));
}

void write_figure_cell(TextOut& out, double value) {
  if (!std::isfinite(value)) {
    out.put("<td class=\"none\">&#8212;</td>");
    return;
  }
  out.put("<td class=\"num\" data-value=\"");
  out.put_number(value);
  out.put("\" title=\"");
  out.put_number(value);
  out.put("\">");
  write_significant(out, value);
  out.put("</td>");
}

void write_coordinate(TextOut& out, double value) {
  constexpr double hundredths = 100;
  const double rounded = std::round(value * hundredths) / hundredths;
  char text[32];
  // The shortest digits of the rounded value are its two decimals at most; -0 is written as 0.
  put_chars(out, text, std::to_chars(text, std::end(text), rounded == 0 ? 0.0 : rounded));
}
