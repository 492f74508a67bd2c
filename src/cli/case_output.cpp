#include "cli/case_output.h"

#include <cmath>

#include "cli/csv_text.h"
#include "cli/json_text.h"
#include "model/checks.h"
#include "model/tables.h"
#include "model/unit_choices.h"
#include "platform/cp437.h"

namespace {

constexpr double per_100_ft = 100;
constexpr double ft_lbf_min_per_hp = 33000;
constexpr double square_inches_per_ft2 = 144;

// One row as a CSV line or a JSON object, value after value in the order of the columns.
class RowWriter {
 public:
  RowWriter(TextOut& out, BatchFormat format) : out_(out), format_(format) {
    if (format_ == BatchFormat::jsonl) out_.put('{');
  }
  RowWriter(const RowWriter&) = delete;
  RowWriter& operator=(const RowWriter&) = delete;

  // The time of a record row, before the columns.
  void time(std::string_view value) {
    first_ = false;
    if (format_ == BatchFormat::jsonl) out_.put("\"time\":");
    text_value(value);
  }
  // Not finite: an empty value.
  void number(double value) {
    start();
    if (format_ == BatchFormat::csv) {
      write_csv_number(out_, value);
    } else {
      write_json_number(out_, value);
    }
  }
  // Empty: an empty value.
  void text(std::string_view value) {
    start();
    text_value(value);
  }
  void nothing() { text({}); }
  void finish() {
    if (format_ == BatchFormat::jsonl) out_.put('}');
    out_.put('\n');
  }

 private:
  void text_value(std::string_view value) {
    if (format_ == BatchFormat::csv) {
      write_csv_cell(out_, value);
    } else if (value.empty()) {
      out_.put("null");
    } else {
      write_json_string(out_, value);
    }
  }
  // The key of the next column, in the order of the header.
  void start() {
    if (!first_) out_.put(',');
    first_ = false;
    const std::size_t column = column_++;
    if (format_ == BatchFormat::csv) return;
    const std::span<const InputColumn> inputs = input_columns();
    out_.put('"');
    out_.put(column < inputs.size() ? inputs[column].name
                                    : result_column_names()[column - inputs.size()]);
    out_.put("\":");
  }

  TextOut& out_;
  BatchFormat format_;
  bool first_ = true;
  std::size_t column_ = 0;
};

// A stored text, code page 437, as UTF-8.
class Utf8Text {
 public:
  explicit Utf8Text(const Text& text) {
    for (int i = 0; i < text.size(); ++i) append(cp437_glyph(static_cast<std::uint8_t>(text[i])));
  }
  std::string_view view() const { return {bytes_, length_}; }

 private:
  void append(char32_t c) {
    if (c < 0x80) {
      bytes_[length_++] = static_cast<char>(c);
    } else if (c < 0x800) {
      bytes_[length_++] = static_cast<char>(0xC0 | (c >> 6));
      bytes_[length_++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes_[length_++] = static_cast<char>(0xE0 | (c >> 12));
      bytes_[length_++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes_[length_++] = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  char bytes_[Text::capacity * 3] = {};
  std::size_t length_ = 0;
};

void write_input(RowWriter& row, const InputColumn& column, const BatchOnlyInputs& batch_only) {
  switch (column.kind) {
    case ColumnKind::text:
      row.text(Utf8Text(field_text(column)).view());
      return;
    case ColumnKind::number_text:
    case ColumnKind::real:
      row.number(value_used(column));
      return;
    case ColumnKind::count:
      row.number(field_count(column));
      return;
    case ColumnKind::choice:
      row.text(name_of_choice(column, field_text(column)));
      return;
    case ColumnKind::elevation:
      row.number(batch_only.elevation_change_ft);
      return;
    case ColumnKind::pump_efficiency:
      if (batch_only.pump_efficiency > 0) {
        row.number(batch_only.pump_efficiency);
      } else {
        row.nothing();
      }
      return;
  }
}

bool is_liquid() {
  return !(job.fluid_type == gas_fluid || job.fluid_type == steam_fluid);
}

void write_hydraulics(RowWriter& row, const CheckResults& checks) {
  const double length_ft = job.total_equivalent_length_ft;
  row.number(job.kinematic_viscosity_cst);
  row.number(job.flow_rate_cfs);
  row.number(job.mass_flow_lb_min);
  row.number(job.velocity_fps);
  row.number(job.reynolds_number);
  row.text(text_of(checks.flow_regime));
  row.number(job.friction_factor);
  row.number(tables.valve_k_table[job.fitting_size_index][1]);
  row.number(length_ft - job.straight_length_ft);
  row.number(length_ft);
  row.number(job.friction_head_ft);
  row.number(job.friction_head_ft / length_ft * per_100_ft);
  row.number(job.pressure_loss_psi);
  row.number(job.pressure_loss_psi / length_ft * per_100_ft);
  row.number(job.hydraulic_horsepower);
}

// The compressibility check is made for gas and steam only.
void write_checks(RowWriter& row, const CheckResults& checks) {
  row.number(checks.pressure_loss_ratio);
  row.text(is_liquid() ? std::string_view() : text_of(checks.compressibility));
  row.number(checks.erosional_velocity_fps);
  row.text(text_of(checks.velocity_check));
}

// The friction head plus the lift to the outlet, and the pump that supplies both.
void write_pump_duty(RowWriter& row, const BatchOnlyInputs& batch_only) {
  const double static_head_ft = batch_only.elevation_change_ft;
  const double total_head_ft = job.friction_head_ft + static_head_ft;
  const double total_horsepower = total_head_ft * job.mass_flow_lb_min / ft_lbf_min_per_hp;
  row.number(static_head_ft);
  row.number(total_head_ft);
  row.number(job.pressure_loss_psi + job.density_lb_ft3 * static_head_ft / square_inches_per_ft2);
  row.number(total_horsepower);
  if (batch_only.pump_efficiency > 0) {
    row.number(total_horsepower / batch_only.pump_efficiency);
  } else {
    row.nothing();
  }
}

}  // namespace

void write_csv_header(TextOut& out, bool with_time) {
  bool first = true;
  const auto name = [&](std::string_view column) {
    if (!first) out.put(',');
    first = false;
    out.put(column);
  };
  if (with_time) name("time");
  for (const InputColumn& column : input_columns()) name(column.name);
  for (const std::string_view column : result_column_names()) name(column);
  out.put('\n');
}

void write_case_row(TextOut& out, BatchFormat format, const BatchOnlyInputs& batch_only,
                    std::string_view time) {
  RowWriter row(out, format);
  if (!time.empty()) row.time(time);
  for (const InputColumn& column : input_columns()) write_input(row, column, batch_only);
  const CheckResults checks = check_results(job);
  write_hydraulics(row, checks);
  write_checks(row, checks);
  write_pump_duty(row, batch_only);
  row.text("ok");
  row.nothing();
  row.finish();
}

void write_refused_row(TextOut& out, BatchFormat format, std::span<const std::string_view> cells,
                       std::string_view message) {
  RowWriter row(out, format);
  for (std::size_t i = 0; i < input_columns().size(); ++i) row.text(cells[i]);
  const std::size_t results = result_column_names().size();
  for (std::size_t i = 0; i + 2 < results; ++i) row.nothing();
  row.text("refused");
  row.text(message);
  row.finish();
}
