#pragma once
// A run over a case file, which batch and size share: the header row names the input columns,
// each row after it is one case that the run answers in its own output, and what makes the input
// unusable ends the run with its place.
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "cases/case_columns.h"
#include "cases/case_units.h"
#include "cases/line_columns.h"
#include "cases/title_columns.h"
#include "formats/csv_reader.h"
#include "formats/exit_status.h"
#include "formats/text_out.h"
#include "text.h"

// Which input column each cell of a row fills, by the header's names in their unit system; null
// for a column of the outputs only, which a batch output or a record passed on as input has.
struct CaseHeader {
  std::array<const InputColumn*, csv_max_cells> columns{};
  std::size_t count = 0;
  std::optional<std::size_t> time_cell;  // a record's time
  // The cell of each line column the header names: a line's, or a solved case's.
  std::array<std::optional<std::size_t>, line_column_count> line_cells{};
  // The cell of each title column the header names.
  ByTitleColumn<std::optional<std::size_t>> title_cells{};
  UnitSystem system = UnitSystem::us;
  CalculationMethods methods = {};  // the run's, which a row's method cells override
};

// One case: a row's cells under the header.
struct CaseRow {
  std::span<const std::string_view> cells;
  const CaseHeader& header;
};
// The cell of a line column in a row; empty when the header lacks the column.
std::string_view line_cell(const CaseRow& row, LineColumn column);
// The title columns a header names, and a row's cells of them: empty where the header lacks one.
TitleColumnsNamed title_columns_of(const CaseHeader& header);
TitleTexts title_cells_of(const CaseRow& row);

// The job variables of a freshly started program with the run's methods and the row's cells
// taken, those of the ignored columns excepted, and the units of the row; returns the reason of the
// first cell that refuses the row, empty when all were taken. A pass without screens only reads the
// built-in tables and touches no screen, so the job variables are all that a row leaves behind.
Text take_case_row(const CaseRow& row, CaseUnits& units, IgnoredColumn ignored = nullptr);
// The row's cells as given, indexed as input_columns(); an empty view for a column it lacks.
using CellsByColumn = std::array<std::string_view, input_column_count>;
CellsByColumn cells_by_column(const CaseRow& row);

// What a run writes: its heading, which may follow the header's columns, then each row's answer.
class CaseAnswers {
 public:
  virtual void start(TextOut& out, const CaseHeader& header) = 0;
  // Returns false when the row is refused.
  virtual bool answer(const CaseRow& row, TextOut& out) = 0;
  // After the last row, unless the input was unusable; false when what it writes is refused.
  virtual bool finish(TextOut& /*out*/) { return true; }
  // Whether the run reads lines of segments; one that does not refuses a file with a line
  // column, and names the command that reads it.
  virtual bool reads_lines() const { return false; }

 protected:
  ~CaseAnswers() = default;
};

// Reads the header and the rows from in and writes the answers to out as they are computed; what
// makes the input unusable goes to errors as "NAME:LINE: what is wrong", after the answers before
// it. The first write to out that fails ends the run, told on errors. Input from a terminal is
// announced on errors first. Every run starts from a freshly started program's state with the
// tables loaded. The header names the columns of the unit system; a row without method cells
// follows the methods given. Returns the exit status: exit_all_computed, exit_some_refused or
// exit_bad_input (also for output that cannot be written).
int run_case_file(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
                  CaseAnswers& answers, UnitSystem system = UnitSystem::us,
                  CalculationMethods methods = {});
// The same for a file named by path, or standard input for "-".
int run_case_path(std::string_view path, std::FILE* out, std::FILE* errors, CaseAnswers& answers,
                  UnitSystem system = UnitSystem::us, CalculationMethods methods = {});
