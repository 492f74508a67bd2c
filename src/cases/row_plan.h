#pragma once
// The cells of a case's output row, worked out once per run from the unit system, the format and
// its columns: each cell's column, with its separator and, in JSON, its key already written.
// Batch rows and the record's rows write through it. A record written with an earlier set of
// columns keeps them: its plan is built from the file's header, and leaves out the rest. The
// title columns a case file names follow the fluid.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "cases/case_columns.h"
#include "cases/case_units.h"
#include "cases/row_format.h"
#include "cases/title_columns.h"
#include "formats/text_out.h"
#include "model/result_columns.h"
#include "model/results_guard.h"

// The columns a command writes in front of the outputs', its own values in them, and the input
// columns its rows leave empty (null for none).
struct LeadingColumns {
  std::span<const std::string_view> names;
  IgnoredColumn left_empty = nullptr;
};

class RowPlan {
 public:
  // Every column of the outputs, in their order, with the title columns named; with_time puts
  // the record's time first.
  RowPlan(BatchFormat format, UnitSystem system, bool with_time,
          const TitleColumnsNamed& titles = {});
  // Every column of the outputs after a command's own.
  RowPlan(BatchFormat format, UnitSystem system, const LeadingColumns& leading,
          const TitleColumnsNamed& titles = {});
  // The columns of a header's names, in their order; every name must be known_names() ones.
  RowPlan(BatchFormat format, UnitSystem system, std::span<const std::string_view> names);
  // Whether each name is a column of the outputs in the system, and none comes twice.
  static bool known_names(std::span<const std::string_view> names, UnitSystem system);
  RowPlan(const RowPlan&) = delete;
  RowPlan& operator=(const RowPlan&) = delete;

  BatchFormat format() const { return format_; }
  UnitSystem system() const { return system_; }

  // Whether a cell of the plan is the column of the name.
  bool has_column(std::string_view name) const;
  // The CSV header line.
  void write_header(TextOut& out) const;
  // A pass whose results stand in the job variables, in the units of its row, with its title
  // cells as given. Time is empty without the time column.
  void write_row(TextOut& out, std::string_view time, const CaseUnits& units,
                 const PassResults& results, std::span<const CellValue> leading = {},
                 const TitleTexts& titles = {}) const;
  // A refused pass: the input cells as given (indexed as input_columns(); an empty view for a
  // column the input lacks), empty results and the refusal's message.
  void write_refused(TextOut& out, std::span<const std::string_view> cells,
                     std::string_view message, std::span<const CellValue> leading = {},
                     const TitleTexts& titles = {}) const;

 private:
  static constexpr std::size_t most_leading_cells = 24;
  static constexpr std::size_t most_cells =
      most_leading_cells + input_column_count + title_column_count + result_column_count + 2;

  struct Cell {
    // An empty cell stands for an input column the rows leave empty; a leading one for the
    // command's value at place, a title one for its title column.
    enum class Kind { time, input, result, status, message, empty, leading, title };
    Kind kind;
    const InputColumn* input;
    const OutputColumn* result;
    std::size_t place = 0;
    TitleColumn title = {};
  };
  // The cell of a name; kind time with no columns when the name is none of the outputs'.
  static Cell cell_named(std::string_view name, UnitSystem system, bool& known);

  void add(std::string_view name, Cell cell);
  void add_outputs(bool with_time, IgnoredColumn left_empty, const TitleColumnsNamed& titles);
  // The separator and key before cell i, and its name.
  std::string_view lead(std::size_t cell) const { return leads_of_cells_[cell]; }
  std::string_view name(std::size_t cell) const { return names_[cell]; }

  BatchFormat format_;
  UnitSystem system_;
  std::size_t count_ = 0;
  std::array<Cell, most_cells> cells_{};
  // Cell i's lead and name, viewed in leads_, where the name lies within the lead.
  std::array<std::string_view, most_cells> leads_of_cells_{};
  std::array<std::string_view, most_cells> names_{};
  std::array<char, most_cells * 48> leads_{};
  std::size_t used_ = 0;
};
