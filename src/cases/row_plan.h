#pragma once
// The cells of a case's output row, worked out once per run from the unit system, the format and
// whether a record's time leads: each cell's column, with its separator and, in JSON, its key
// already written. Batch rows and the record's rows write through it.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "cases/case_columns.h"
#include "cases/case_units.h"
#include "cases/row_format.h"
#include "formats/text_out.h"
#include "model/result_columns.h"
#include "model/results_guard.h"

class RowPlan {
 public:
  RowPlan(BatchFormat format, UnitSystem system, bool with_time);
  RowPlan(const RowPlan&) = delete;
  RowPlan& operator=(const RowPlan&) = delete;

  BatchFormat format() const { return format_; }
  UnitSystem system() const { return system_; }

  // The CSV header line.
  void write_header(TextOut& out) const;
  // A pass whose results stand in the job variables, in the units of its row. Time is empty
  // without the time column.
  void write_row(TextOut& out, std::string_view time, const CaseUnits& units,
                 const PassResults& results) const;
  // A refused pass: the input cells as given (indexed as input_columns(); an empty view for a
  // column the input lacks), empty results and the refusal's message.
  void write_refused(TextOut& out, std::span<const std::string_view> cells,
                     std::string_view message) const;

 private:
  static constexpr std::size_t most_cells = 1 + input_column_count + result_column_count + 2;

  void add(std::string_view name);
  // The separator and key before cell i, and its name.
  std::string_view lead(std::size_t cell) const;
  std::string_view name(std::size_t cell) const;

  BatchFormat format_;
  UnitSystem system_;
  std::size_t first_input_;  // 1 with the time column, else 0
  std::size_t count_ = 0;
  // Cell i's lead is leads_[lead_begin_[i], name_begin_[i] + name size + key end).
  std::array<std::size_t, most_cells + 1> lead_begin_{};
  std::array<std::size_t, most_cells> name_begin_{};
  std::array<std::size_t, most_cells> name_end_{};
  std::array<char, most_cells * 48> leads_{};
  std::size_t used_ = 0;
};
