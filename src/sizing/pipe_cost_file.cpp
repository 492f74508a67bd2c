#include "sizing/pipe_cost_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "formats/cell_text.h"
#include "formats/csv_reader.h"
#include "model/standard_pipes.h"

namespace {

// The cells of a row's three columns; missing: the header has no such column.
constexpr std::size_t missing = std::numeric_limits<std::size_t>::max();

struct CostColumns {
  std::size_t size = missing;
  std::size_t schedule = missing;
  std::size_t cost = missing;
};

struct ColumnNames {
  std::string_view size;
  std::string_view cost;
};

constexpr ColumnNames us_names = {"nominal_size_in", "installed_cost_per_ft"};
constexpr ColumnNames si_names = {"nominal_size_dn", "installed_cost_per_m"};

std::optional<double> number_in(std::string_view cell) {
  double value = 0;
  const char* const end = cell.data() + cell.size();
  const auto [stop, error] = std::from_chars(cell.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string at_line(const std::string& path, long line, std::string_view what) {
  return "--pipe-cost " + path + ":" + std::to_string(line) + ": " + std::string(what);
}

std::string header_error(const CsvReader& reader, const ColumnNames& names, CostColumns& columns) {
  for (std::size_t i = 0; i < reader.cell_count(); ++i) {
    const std::string_view name = reader.cell(i);
    std::size_t* const column = name == names.size   ? &columns.size
                                : name == "schedule" ? &columns.schedule
                                : name == names.cost ? &columns.cost
                                                     : nullptr;
    if (column == nullptr) return "unknown column " + std::string(name);
    if (*column != missing) return "column " + std::string(name) + " twice";
    *column = i;
  }
  if (columns.size == missing || columns.cost == missing)
    return "the header must name " + std::string(names.size) + " and " + std::string(names.cost);
  return {};
}

std::string row_error(const CsvReader& reader, const ColumnNames& names, const CostColumns& columns,
                      PipeCost& cost) {
  const std::optional<double> size = number_in(reader.cell(columns.size));
  if (!size || *size <= 0) return std::string(names.size) + " must be a size above 0";
  const std::optional<double> per_length = number_in(reader.cell(columns.cost));
  if (!per_length || *per_length < 0) return std::string(names.cost) + " must be 0 or more";
  cost = {*size, {}, *per_length};
  if (columns.schedule == missing || reader.cell(columns.schedule).empty()) return {};
  const std::string_view cell = reader.cell(columns.schedule);
  const std::optional<double> schedule = number_in(cell);
  constexpr double largest_schedule = 32767;
  if (schedule && *schedule >= 1 && *schedule <= largest_schedule &&
      *schedule == std::floor(*schedule)) {
    cost.schedule = CellText(*schedule).view();
    return {};
  }
  // A schedule the standards only name, as the sizes tried in it name it: "std" is STD.
  const std::optional<int> named = schedule ? std::nullopt : pipe_schedule_named(cell);
  if (named && pipe_schedules[static_cast<std::size_t>(*named)].number == 0) {
    cost.schedule = pipe_schedules[static_cast<std::size_t>(*named)].name;
    return {};
  }
  return "schedule must be a whole number from 1 to 32767, a name of the standards (STD, XS, "
         "XXS, 5S, 10S, 40S, 80S), or empty for every schedule";
  return {};
}

bool priced_before(const std::vector<PipeCost>& costs, const PipeCost& cost) {
  for (const PipeCost& before : costs)
    if (before.nominal_size == cost.nominal_size && before.schedule == cost.schedule) return true;
  return false;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string read_pipe_cost_file(const std::string& path, UnitSystem units,
                                std::vector<PipeCost>& costs) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return "--pipe-cost " + path + ": " + std::strerror(errno);
  const ColumnNames& names = units == UnitSystem::si ? si_names : us_names;
  const auto reader = std::make_unique<CsvReader>(file.get());
  CostColumns columns;
  costs.clear();
  for (CsvStep step = reader->next(); step != CsvStep::end; step = reader->next()) {
    if (step == CsvStep::error)
      return at_line(path, reader->error_line(), csv_error_text(reader->error()));
    const bool header = columns.size == missing;  // the first record
    PipeCost cost;
    const std::string error =
        header ? header_error(*reader, names, columns) : row_error(*reader, names, columns, cost);
    if (!error.empty()) return at_line(path, reader->record_line(), error);
    if (header) continue;
    if (priced_before(costs, cost))
      return at_line(path, reader->record_line(), "a size priced twice in the same schedule");
    costs.push_back(cost);
  }
  if (costs.empty()) return "--pipe-cost " + path + ": no row prices a size";
  return {};
}
