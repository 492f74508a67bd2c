#include "cases/case_cells.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "characters.h"
#include "entry/key_codes.h"
#include "formats/screen_text.h"
#include "model/standard_pipes.h"
#include "short_decimal.h"
#include "utf8.h"

namespace {

// Byte by byte: most cells have no blanks, and a search of a set of characters costs a call for
// each byte.
std::string_view trimmed(std::string_view cell) {
  std::size_t begin = 0;
  std::size_t end = cell.size();
  while (begin < end && is_blank(cell[begin])) ++begin;
  while (end > begin && is_blank(cell[end - 1])) --end;
  return {cell.data() + begin, end - begin};
}

// A cell's column as the row's unit system names and converts it; the name only a refusal needs.
struct CellColumn {
  const InputColumn& column;
  UnitSystem system;
  // Under SI, the conversion of a column with an SI form; null when the value is the same.
  const SiConversion* si;
};

CellColumn cell_column(const InputColumn& column, UnitSystem system) {
  const bool si = system == UnitSystem::si && !column.note.si.name.empty();
  return {column, system, si ? &conversion_of(column.note) : nullptr};
}

Text refusal(const CellColumn& c, std::string_view what) {
  Text reason(name_of(c.column.note, c.system));
  reason += ' ';
  reason += what;
  return reason;
}

enum class NumberRead { taken, not_a_number, out_of_range };

// The whole cell is one finite decimal number, with an optional sign: "12A" and "nan" are not,
// and "1e400" and "1e-400" are beyond the range of a double.
NumberRead read_number(std::string_view cell, double& value) {
  if (cell.starts_with('+')) {
    cell.remove_prefix(1);
    if (cell.starts_with('-')) return NumberRead::not_a_number;
  }
  if (short_decimal_value(cell, value)) return NumberRead::taken;
  const char* const last = cell.data() + cell.size();
  const auto [end, error] = std::from_chars(cell.data(), last, value);
  if (end != last) return NumberRead::not_a_number;
  if (error == std::errc::result_out_of_range) return NumberRead::out_of_range;
  if (error != std::errc() || !std::isfinite(value)) return NumberRead::not_a_number;
  return NumberRead::taken;
}

// Empty when the cell was a number.
Text number_refusal(const CellColumn& c, std::string_view cell, double& value) {
  switch (read_number(cell, value)) {
    case NumberRead::taken:
      return {};
    case NumberRead::out_of_range:
      return refusal(c, "IS OUT OF THE RANGE OF NUMBERS");
    case NumberRead::not_a_number:
      break;
  }
  return refusal(c, "IS NOT A NUMBER");
}

Text longer_than(const CellColumn& c, int characters) {
  Text reason = refusal(c, "IS LONGER THAN ");
  reason += std::string_view(std::to_string(characters));
  reason += " CHARACTERS";
  return reason;
}

constexpr ByteSet printable_ascii = printable_ascii_except("");

// Printable ASCII is its own screen code: the whole cell at once, capitalised.
Text take_ascii_text(const CellColumn& c, std::string_view cell, Text& stored) {
  const int width = c.column.field->width;
  if (stored.size() + static_cast<int>(cell.size()) > width) return longer_than(c, width);
  char capitals[Text::capacity];
  for (std::size_t i = 0; i < cell.size(); ++i) capitals[i] = upper_cased(cell[i]);
  stored += std::string_view(capitals, cell.size());
  return {};
}

// UTF-8 to the code page 437 characters a field stores, capitalised as typing capitalises them.
Text take_text(const CellColumn& c, std::string_view cell) {
  Text& stored = field_text(c.column);
  if (all_in(cell, printable_ascii)) return take_ascii_text(c, cell, stored);
  for (std::size_t i = 0; i < cell.size();) {
    char32_t code_point = static_cast<unsigned char>(cell[i]);
    std::uint8_t code = 0;
    // Printable ASCII is one byte and its own screen code, without the decoding.
    const bool ascii = code_point >= 0x20 && code_point < 0x7F;
    if (ascii) ++i;
    if ((!ascii && !next_code_point(cell, i, code_point)) || !screen_code_of(code_point, code))
      return refusal(c, "HAS A CHARACTER THE SCREEN CANNOT SHOW");
    if (stored.size() == c.column.field->width) return longer_than(c, c.column.field->width);
    stored.push_back(upper_cased(static_cast<char>(code)));
  }
  return {};
}

// The lowest temperature there is, -459.67 F, as the program's absolute scale puts it.
constexpr double absolute_zero_f = -460;

// The value with at most two decimals, as few as it needs: -460, -273.33.
void append_bound(Text& text, double value) {
  char digits[32];
  const char* end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  text += std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// A case file's 0 is a value: numbers whose 0 cannot be are refused by name. The value is in US
// units; a bound is named in the column's own.
Text broken_rule(const CellColumn& c, double value) {
  switch (c.column.note.rule) {
    case CellRule::any:
      break;
    case CellRule::not_negative:
      if (value < 0) return refusal(c, "MUST NOT BE NEGATIVE");
      break;
    case CellRule::above_zero:
      if (value <= 0) return refusal(c, "MUST BE ABOVE 0; LEAVE THE CELL EMPTY FOR THE DEFAULT");
      break;
    case CellRule::above_absolute_zero:
      if (value <= absolute_zero_f) {
        Text reason = refusal(c, "MUST BE ABOVE ");
        append_bound(reason, c.si == nullptr ? absolute_zero_f : to_si(*c.si, absolute_zero_f));
        return reason;
      }
      break;
  }
  return {};
}

// A DN outside the table of nominal sizes has no size in inches.
Text unknown_dn(const CellColumn& c) {
  Text reason = refusal(c, "MUST BE ONE OF");
  for (const NominalSize& size : nominal_sizes()) {
    reason += ' ';
    append_bound(reason, size.dn);
  }
  return reason;
}

// A number cell's value in US units: read, converted from its SI unit, and within the rule.
Text take_number(const CellColumn& c, std::string_view cell, double& value) {
  Text refused = number_refusal(c, cell, value);
  if (!refused.empty()) return refused;
  if (c.si != nullptr) value = to_us(*c.si, value);  // as us_value_of converts it
  if (std::isnan(value)) return unknown_dn(c);
  return broken_rule(c, value);
}

// A case file may give more digits than the screen field holds, as a real column may. The field
// keeps the cell as typed, or a converted value in the fewest digits that read back as the same
// number, as the pass reads it.
Text take_number_text(const CellColumn& c, std::string_view cell) {
  double value = 0;
  Text refused = take_number(c, cell, value);
  if (!refused.empty()) return refused;
  if (c.si == nullptr) {
    field_text(c.column).assign(cell);
    return {};
  }
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  field_text(c.column).assign(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  return {};
}

bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper_cased(a[i]) != upper_cased(b[i])) return false;
  return true;
}

constexpr std::string_view not_a_count = "IS NOT A WHOLE NUMBER FROM 0 TO 32767";

// A count's value; false when the cell is none.
bool read_count(std::string_view cell, std::int16_t& count) {
  if (cell.size() == 1 && cell[0] >= '0' && cell[0] <= '9') {  // as most counts are
    count = static_cast<std::int16_t>(cell[0] - '0');
    return true;
  }
  constexpr double largest_count = 32767;
  double value = 0;
  if (read_number(cell, value) != NumberRead::taken || value != std::trunc(value) || value < 0 ||
      value > largest_count)
    return false;
  count = static_cast<std::int16_t>(value);
  return true;
}

Text take_count(const CellColumn& c, std::string_view cell) {
  return read_count(cell, count_of(c.column)) ? Text() : refusal(c, not_a_count);
}

// A schedule of the standards by its name, in any case, or any whole number, as the screens take
// it; a number the standards lack is then an unknown pipe.
Text take_schedule(const CellColumn& c, std::string_view cell) {
  std::optional<int> schedule = pipe_schedule_named(cell);
  if (schedule) {
    job.pipe_schedule = static_cast<std::int16_t>(pipe_schedules[*schedule].number);
  } else if (read_count(cell, job.pipe_schedule)) {
    schedule = pipe_schedule_numbered(job.pipe_schedule);
  } else {
    Text reason = refusal(c, not_a_count);
    reason += " NOR ONE OF";
    for (const PipeSchedule& named : pipe_schedules) {
      if (named.number != 0) continue;
      reason += ' ';
      reason += named.name;
    }
    return reason;
  }
  job.standard_schedule = static_cast<std::int16_t>(schedule.value_or(-1));
  return {};
}

// A method's word, in any case, as its option takes it.
template <typename Method, std::size_t count>
Text take_method(const CellColumn& c, std::string_view cell,
                 const std::array<std::string_view, count>& words, Method& method) {
  for (std::size_t i = 0; i < count; ++i) {
    if (same_letters(cell, words[i])) {
      method = static_cast<Method>(i);
      return {};
    }
  }
  Text reason = refusal(c, "MUST BE ONE OF");
  for (const std::string_view word : words) {
    reason += ' ';
    reason += word;
  }
  return reason;
}

Text take_choice(const CellColumn& c, std::string_view cell) {
  const std::span<const UnitChoice> choices = c.column.note.choices;
  for (const UnitChoice& known : choices) {
    if (cell == known.code || same_letters(cell, known.name)) {
      field_text(c.column).assign(known.code);
      return {};
    }
  }
  Text reason = refusal(c, "MUST BE ONE OF");
  for (const UnitChoice& known : choices) {
    reason += ' ';
    reason += known.code;
  }
  for (const UnitChoice& known : choices) {
    reason += ' ';
    reason += known.name;
  }
  return reason;
}

// Under SI a flow unit is given by its name only; the job takes the US unit it comes in as.
Text take_si_flow_units(const CellColumn& c, std::string_view cell, CaseUnits& units) {
  for (const SiFlowUnit& unit : si_flow_units) {
    if (same_letters(cell, unit.name)) {
      field_text(c.column).assign(unit.us_code);
      units.si_flow = &unit;
      return {};
    }
  }
  Text reason = refusal(c, "MUST BE ONE OF");
  for (const SiFlowUnit& unit : si_flow_units) {
    reason += ' ';
    reason += unit.name;
  }
  return reason;
}

Text take_pump_efficiency(const CellColumn& c, std::string_view cell) {
  double value = 0;
  const Text refused = number_refusal(c, cell, value);
  if (!refused.empty()) return refused;
  if (value <= 0 || value > 1) return refusal(c, "MUST BE ABOVE 0 AND AT MOST 1");
  job.*c.column.batch_only = value;
  return {};
}

}  // namespace

bool number_of_cell(std::string_view cell, double& value) {
  return read_number(trimmed(cell), value) == NumberRead::taken;
}

Text take_cell(const InputColumn& column, std::string_view cell, CaseUnits& units) {
  const CellColumn c = cell_column(column, units.system);
  if (column.kind == ColumnKind::text) return take_text(c, cell);
  // Judged as read: blanks before a cut cell's digits must not make it look short.
  if (cell.size() > static_cast<std::size_t>(Text::capacity)) return longer_than(c, Text::capacity);
  cell = trimmed(cell);
  if (cell.empty()) return {};
  if (column.note.given != nullptr) job.*column.note.given = true;
  switch (column.kind) {
    case ColumnKind::number_text:
      return take_number_text(c, cell);
    case ColumnKind::real:
      return take_number(c, cell, field_real(column));
    case ColumnKind::count:
    case ColumnKind::batch_count:
      return take_count(c, cell);
    case ColumnKind::schedule:
      return take_schedule(c, cell);
    case ColumnKind::friction_method:
      return take_method(c, cell, friction_method_words, job.friction_method);
    case ColumnKind::fittings_method:
      return take_method(c, cell, fittings_method_words, job.fittings_method);
    case ColumnKind::choice:
      if (units.system == UnitSystem::si && is_flow_units(column))
        return take_si_flow_units(c, cell, units);
      return take_choice(c, cell);
    case ColumnKind::batch_real:
      return take_number(c, cell, job.*column.batch_only);
    case ColumnKind::pump_efficiency:
      return take_pump_efficiency(c, cell);
    case ColumnKind::text:
      break;
  }
  return take_text(c, cell);
}

Text take_cell(const InputColumn& column, std::string_view cell) {
  CaseUnits us;
  return take_cell(column, cell, us);
}

void take_row_flow(const CaseUnits& units) {
  if (units.si_flow != nullptr) job.flow_rate = us_flow_of(job.flow_rate, *units.si_flow);
}

double us_value_of(const InputColumn& column, double cell_value, const CaseUnits& units) {
  if (units.system == UnitSystem::us) return cell_value;
  if (is_flow(column))
    return units.si_flow == nullptr ? cell_value : us_flow_of(cell_value, *units.si_flow);
  return cell_column(column, units.system).si == nullptr
             ? cell_value
             : to_us(conversion_of(column.note), cell_value);
}
