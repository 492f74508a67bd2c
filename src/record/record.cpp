#include "record/record.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>
#include <span>
#include <string_view>

#include "cases/row_plan.h"
#include "formats/message_text.h"
#include "formats/screen_text.h"
#include "formats/text_out.h"
#include "job.h"
#include "model/per_system.h"
#include "model/si_flow_units.h"
#include "record/record_file.h"
#include "screens/results_screen.h"
#include "services/refusal.h"

namespace {

constexpr std::size_t line_buffer_bytes = 16 * 1024;
constexpr std::string_view cut_mark = "...";

RecordFile record_file;
std::string record_path;
UnitSystem record_units = UnitSystem::us;
RowPlan record_plan(UnitSystem system) {
  return RowPlan(BatchFormat::csv, system, true);
}

// The record's rows in either system, worked out once.
const RowPlan& plan_in(UnitSystem system) {
  return once_per_system<RowPlan, record_plan>(system);
}
// A file written with an earlier set of columns keeps its own.
std::optional<RowPlan> kept_columns;
const RowPlan* plan_of_record = nullptr;
std::array<char, line_buffer_bytes> header_buffer;
std::array<char, line_buffer_bytes> row_buffer;

// Local time in ISO 8601 with its offset from UTC: 2026-12-22T05:11:48+01:00.
Text local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[40];
  const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S%z", &local);
  Text text(std::string_view(stamp, length - 2));
  text += ':';
  text += std::string_view(stamp + length - 2, 2);
  return text;
}

// The fault for the window over the results screen, which shows one line in code page 437: a
// long name of the file loses its beginning, so that its end and the reason show.
Text window_message(RecordFault fault) {
  constexpr auto longest = static_cast<std::size_t>(message_window_longest_text);
  const std::string record_name = screen_bytes_of(record_path);
  const std::string whole = record_fault_text(record_name, fault);
  if (whole.size() <= longest) return Text(whole);
  const std::size_t cut = std::min(whole.size() - longest + cut_mark.size(), record_name.size());
  const std::string shortened =
      record_fault_text(std::string(cut_mark) + record_name.substr(cut), fault);
  return Text(std::string_view(shortened).substr(0, longest));
}

// The columns of the file's header when they are all known ones, else this version's, whose
// header the file must then have.
const RowPlan& plan_of_file(const std::string& path, UnitSystem system) {
  const std::string header = first_line_of(path, line_buffer_bytes);
  std::array<std::string_view, 1 + input_column_count + result_column_count + 2> names{};
  std::size_t count = 0;
  for (std::string_view rest = header; !rest.empty() && count < names.size();) {
    const std::size_t comma = std::min(rest.find(','), rest.size());
    names[count++] = rest.substr(0, comma);
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
  const std::span<const std::string_view> given(names.data(), count);
  if (header.empty() || !RowPlan::known_names(given, system)) return plan_in(system);
  kept_columns.emplace(BatchFormat::csv, system, given);
  return *kept_columns;
}

Text record_pass() {
  TextOut row(row_buffer);
  // The screens' flow units are written in the SI unit each stands for.
  plan_of_record->write_row(row, local_time().view(),
                            {record_units, si_flow_unit_of(job.flow_units)}, pass_results(job));
  const RecordFault fault = record_file.append(row);
  return fault.failed() ? window_message(fault) : Text();
}

// A method other than the default needs its column, which a file of the version before lacks.
std::string missing_method_column(const RowPlan& plan, CalculationMethods methods) {
  const auto missing = [&](std::string_view column, std::string_view option,
                           std::string_view word) {
    return shown_in_message(record_path) + " has no " + std::string(column) + " column for " +
           std::string(option) + " " + std::string(word) + "; record to a new file";
  };
  if (methods.friction != FrictionMethod{} && !plan.has_column("friction_method"))
    return missing("friction_method", "--friction", word_of(methods.friction));
  if (methods.fittings != FittingsMethod{} && !plan.has_column("fittings_method"))
    return missing("fittings_method", "--fittings", word_of(methods.fittings));
  return {};
}

}  // namespace

std::string start_record(std::string_view path, UnitSystem system, CalculationMethods methods) {
  stop_record();
  record_path = path;
  record_units = system;
  TextOut header(header_buffer);
  plan_of_record = &plan_of_file(record_path, system);
  const std::string refusal = missing_method_column(*plan_of_record, methods);
  if (!refusal.empty()) return refusal;
  plan_of_record->write_header(header);
  const RecordFault fault = record_file.open(record_path, header);
  if (fault.failed()) return record_fault_text(shown_in_message(record_path), fault);
  set_results_recorder(record_pass);
  return {};
}

void stop_record() {
  set_results_recorder(nullptr);
  record_file.close();
}
