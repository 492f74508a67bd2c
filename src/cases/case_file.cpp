/*
 * Runs a CSV of cases from start to end, leaving what is computed and written to a CaseAnswers
 * object. run_case_file resets the program state, loads the tables, has read_header turn the
 * header row into places in a CaseHeader, and passes each row to answer with that header.
 * take_case_row and the other row readers find cells by those places, so they need a row as wide
 * as its header. The global job is shared: take_case_row overwrites it, so a row's results must be
 * used before the next row is taken.
 */
#include "cases/case_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "cases/case_cells.h"
#include "cases/output_columns.h"
#include "driver/program_state.h"
#include "formats/message_text.h"
#include "formats/write_failure.h"
#include "job.h"
#include "model/tables.h"

namespace {

constexpr std::size_t output_buffer_bytes = 64 * 1024;

void list_known_columns(std::FILE* errors, UnitSystem system) {
  std::fputs("the known columns are:", errors);
  const auto list = [errors](std::string_view name) {
    std::fprintf(errors, " %.*s", static_cast<int>(name.size()), name.data());
  };
  for (const InputColumn& column : input_columns()) list(name_of(column.note, system));
  for (const TitleColumn column : title_columns) list(words_of(column).name);
  std::fputc('\n', errors);
}

void report(std::FILE* errors, std::string_view input_name, long line, const char* what) {
  std::fprintf(errors, "%s:%ld: %s\n", shown_in_message(input_name).c_str(), line, what);
}

// Levenshtein's edit distance: the fewest insertions, deletions and replacements of characters
// that turn one name into the other.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  // The distance is kept in one fixed row, which a longer name would overrun; such a name gets the
  // greatest distance that two names within the limit can have.
  constexpr std::size_t longest = csv_max_cell_bytes;
  if (a.size() > longest || b.size() > longest) return longest;
  std::array<std::size_t, longest + 1> row{};
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  // row[j] is the distance from the first i characters of a to the first j of b, and diagonal
  // keeps the value row[j - 1] had before this pass overwrote it. For "id" and "od" the row goes
  // from 0 1 2 to 1 1 2 and then 2 2 1, so the distance is 1.
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string_view nearest_column_name(std::string_view name, UnitSystem system) {
  std::string_view nearest;
  // One more than edit_distance can return, so the first name offered is taken whatever its
  // distance. On a tie the earlier name stays, an input column before a title column.
  std::size_t nearest_distance = csv_max_cell_bytes + 1;
  const auto offer = [&](std::string_view known) {
    const std::size_t distance = edit_distance(name, known);
    if (distance < nearest_distance) {
      nearest = known;
      nearest_distance = distance;
    }
  };
  for (const InputColumn& column : input_columns()) offer(name_of(column.note, system));
  for (const TitleColumn column : title_columns) offer(words_of(column).name);
  return nearest;
}

std::string unknown_column_text(std::string_view name, UnitSystem system) {
  return "unknown column \"" + shown_in_message(name) + "\"; did you mean " +
         std::string(nearest_column_name(name, system)) + "?";
}

// A spreadsheet's export with semicolons or tabs reads as one column.
std::string other_separator_text(std::string_view header_cell) {
  for (const auto& [separator, named] :
       {std::pair{';', std::string_view("';'")}, std::pair{'\t', std::string_view("tab")}}) {
    if (header_cell.find(separator) != std::string_view::npos)
      return "the file looks separated by " + std::string(named) +
             "; kalvor reads comma-separated files";
  }
  return {};
}

// A record's row, the widest output, is a case row too.
static_assert(csv_max_cells >= 1 + input_column_count + result_column_count + 2);

// The columns an output row has and a case does not: the input leaves them out, so that a batch
// output or a record is a case file too, its results computed again rather than trusted.
bool is_output_only(std::string_view name, UnitSystem system) {
  return name == time_column || name == status_column || name == message_column ||
         result_column_named(name, system) != nullptr;
}

constexpr std::string_view line_file_text =
    "column \"line\" makes the file a line of segments; kalvor line computes it";

// A line column's cell, when the run takes it; the solved case's columns every run takes, as
// output columns. Returns what is wrong with the name, empty when it was taken or is no line
// column; taken tells which.
std::string take_line_column(std::string_view name, std::size_t cell, bool reads_lines,
                             CaseHeader& header, bool& taken) {
  taken = false;
  const std::optional<LineColumn> column = line_column_named(name, header.system);
  if (!column) return {};
  const bool solved = *column == LineColumn::solved_for || *column == LineColumn::solved_value;
  if (!reads_lines && !solved) {
    if (*column == LineColumn::line) return std::string(line_file_text);
    for (const LineColumn pump : pump_input_columns)
      if (*column == pump)
        return "column \"" + std::string(name) + "\" is a pump's; kalvor line computes it";
    // Neither taken nor refused here: read_header goes on to try the name as a title or input
    // column and, failing both, refuses it.
    return "";
  }
  std::optional<std::size_t>& place = header.line_cells[static_cast<std::size_t>(*column)];
  if (place) return "column \"" + shown_in_message(name) + "\" twice";
  place = cell;
  taken = true;
  return {};
}

// A title column's cell; taken tells whether the name is one. Returns what is wrong with it,
// empty when it was taken or is no title column.
std::string take_title_column(std::string_view name, std::size_t cell, CaseHeader& header,
                              bool& taken) {
  const std::optional<TitleColumn> column = title_column_named(name);
  // This is true for a repeated title column too, so the caller must look at the returned text
  // before it accepts the name.
  taken = column.has_value();
  if (!taken) return {};
  std::optional<std::size_t>& place = header.title_cells[*column];
  if (place) return "column \"" + shown_in_message(name) + "\" twice";
  place = cell;
  return {};
}

// Returns false in two cases the caller must tell apart: when reading failed, nothing has been
// reported and reader.error() says why; otherwise the message is already on errors. The first
// wrong name ends the check.
bool read_header(CsvReader& reader, std::string_view input_name, std::FILE* errors,
                 CaseHeader& header, bool reads_lines) {
  if (reader.next() != CsvStep::record) {
    if (reader.error() != CsvError::none) return false;
    report(errors, input_name, reader.record_line(), "no header row");
    return false;
  }
  header.count = reader.cell_count();
  // Tried only on a header of one cell, since a comma-separated header may hold a semicolon or tab
  // inside a name.
  const std::string separated_otherwise =
      header.count == 1 ? other_separator_text(reader.cell(0)) : std::string();
  if (!separated_otherwise.empty()) {
    report(errors, input_name, reader.record_line(), separated_otherwise.c_str());
    return false;
  }
  for (std::size_t i = 0; i < header.count; ++i) {
    const std::string_view name = reader.cell(i);
    header.columns[i] = input_column_named(name, header.system);
    if (name == time_column) header.time_cell = i;
    // A name that is both an input and a result column is read as input. Only a name without an
    // input column is passed over here, and its null place makes take_case_row skip the cell.
    if (header.columns[i] == nullptr && is_output_only(name, header.system)) continue;
    bool line_column = false;
    std::string what = take_line_column(name, i, reads_lines, header, line_column);
    if (line_column) continue;
    bool title_column = false;
    if (what.empty()) what = take_title_column(name, i, header, title_column);
    if (title_column && what.empty()) continue;
    if (header.columns[i] == nullptr && what.empty())
      what = other_system_name_text(name, header.system);
    if (header.columns[i] == nullptr && what.empty())
      what = unknown_column_text(name, header.system);
    // Here columns[i] cannot be null, as a null one has a message by now, so the null places of
    // skipped columns never count as repeats. The columns are compared, not the spellings.
    for (std::size_t j = 0; j < i && what.empty(); ++j)
      if (header.columns[j] == header.columns[i])
        what = "column \"" + shown_in_message(name) + "\" twice";
    if (what.empty()) continue;
    report(errors, input_name, reader.record_line(), what.c_str());
    if (what != line_file_text) list_known_columns(errors, header.system);
    return false;
  }
  return true;
}

void report_read_error(const CsvReader& reader, std::string_view input_name, std::FILE* errors) {
  std::string what = csv_error_text(reader.error());
  if (reader.error() == CsvError::read_failed)
    what += std::string(": ") + std::strerror(reader.read_errno());
  report(errors, input_name, reader.error_line(), what.c_str());
}

// Whether the output has failed, told once on errors when it has.
bool output_failed(const TextOut& output, std::FILE* errors) {
  // Each call that finds a failure reports it; it is told once because the callers end the run as
  // soon as this returns true.
  if (!output.write_failed()) return false;
  report_write_failure(errors, output.write_errno());
  return true;
}

}  // namespace

Text take_case_row(const CaseRow& row, CaseUnits& units, IgnoredColumn ignored) {
  job = JobVariables{};
  // Set before the cells are read, so that a row's own method cell replaces the run's method.
  job.friction_method = row.header.methods.friction;
  job.fittings_method = row.header.methods.fittings;
  // This clears si_flow too, so that the flow unit of the row before does not carry over.
  units = {row.header.system};
  for (std::size_t i = 0; i < row.header.count; ++i) {
    if (row.header.columns[i] == nullptr) continue;
    const InputColumn& column = *row.header.columns[i];
    if (ignored != nullptr && ignored(column)) continue;
    const std::string_view cell = row.cells[i];
    if (cell.empty()) continue;  // it leaves the fresh program's value, as take_cell would
    Text reason = take_cell(column, cell, units);
    // A refusal leaves job only partly filled, so it must not be computed as a case.
    if (!reason.empty()) return reason;
  }
  // The flow waits for the end of the row, because the cell naming its unit may come after the
  // flow's own.
  take_row_flow(units);
  return {};
}

// Turns the file's order into that of input_columns(): if the file's second cell names the column
// at place 0, cells[0] becomes row.cells[1]. The result holds views, so it lasts no longer than
// the row's text.
CellsByColumn cells_by_column(const CaseRow& row) {
  CellsByColumn cells{};
  for (std::size_t i = 0; i < row.header.count; ++i)
    if (row.header.columns[i] != nullptr) cells[index_of(*row.header.columns[i])] = row.cells[i];
  return cells;
}

std::string_view line_cell(const CaseRow& row, LineColumn column) {
  const std::optional<std::size_t> cell = row.header.line_cells[static_cast<std::size_t>(column)];
  return cell ? row.cells[*cell] : std::string_view();
}

TitleColumnsNamed title_columns_of(const CaseHeader& header) {
  TitleColumnsNamed named;
  for (const TitleColumn column : title_columns)
    named[column] = header.title_cells[column].has_value();
  return named;
}

TitleTexts title_cells_of(const CaseRow& row) {
  TitleTexts cells;
  for (const TitleColumn column : title_columns)
    if (const std::optional<std::size_t> cell = row.header.title_cells[column])
      cells[column] = row.cells[*cell];
  return cells;
}

int run_case_file(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
                  CaseAnswers& answers, UnitSystem system, CalculationMethods methods) {
  // Someone typing cases would otherwise see nothing until the first row is done.
  if (isatty(fileno(in)) != 0)
    std::fputs("kalvor: reading cases from the terminal until Ctrl-D\n", errors);
  reset_program_state();
  load_pipe_table();
  load_fitting_table_1();
  load_fitting_table_2();

  CsvReader reader(in);
  CaseHeader header;
  header.system = system;
  header.methods = methods;
  if (!read_header(reader, input_name, errors, header, answers.reads_lines())) {
    if (reader.error() != CsvError::none) report_read_error(reader, input_name, errors);
    return exit_bad_input;
  }
  std::array<char, output_buffer_bytes> buffer;
  TextOut output(buffer, out);
  answers.start(output, header);
  // The answers go out when the input keeps the run waiting, or when the buffer is full: rows
  // typed at a terminal are answered at once, and a pipe's are written in full buffers.
  reader.call_before_waiting([](void* waiting) { static_cast<TextOut*>(waiting)->flush(); },
                             &output);
  int status = exit_all_computed;
  for (;;) {
    const CsvStep step = reader.next();
    if (step == CsvStep::end) break;
    if (step == CsvStep::error) {
      // Flushed first so that the answers already computed come out ahead of the message. If
      // writing has failed, that is reported instead of the read error.
      output.flush();
      if (!output_failed(output, errors)) report_read_error(reader, input_name, errors);
      return exit_bad_input;
    }
    // Cells are found by the header's index, so a short row would be read past its end. The width
    // is therefore checked before answer sees the row: 4 cells under a header of 5 end the run
    // with "4 cells where the header has 5", not as a refused row.
    if (reader.cell_count() != header.count) {
      output.flush();
      if (output_failed(output, errors)) return exit_bad_input;
      const std::string what = std::to_string(reader.cell_count()) +
                               " cells where the header has " + std::to_string(header.count);
      report(errors, input_name, reader.record_line(), what.c_str());
      return exit_bad_input;
    }
    if (!answers.answer({reader.cells(), header}, output)) status = exit_some_refused;
    // With a buffer in between, a failed write may show only some rows after the one that caused
    // it, or not until the last flush.
    if (output_failed(output, errors)) return exit_bad_input;
  }
  if (!answers.finish(output)) status = exit_some_refused;
  // The last flush must come before the status is chosen, since a failure here turns even a fully
  // computed run into exit_bad_input.
  output.flush();
  return output_failed(output, errors) ? exit_bad_input : status;
}

int run_case_path(std::string_view path, std::FILE* out, std::FILE* errors, CaseAnswers& answers,
                  UnitSystem system, CalculationMethods methods) {
  if (path == "-") return run_case_file(stdin, "stdin", out, errors, answers, system, methods);
  const std::string name(path);
  std::FILE* in = std::fopen(name.c_str(), "rb");
  if (in == nullptr) {
    std::fprintf(errors, "%s: cannot be read: %s\n", shown_in_message(name).c_str(),
                 std::strerror(errno));
    return exit_bad_input;
  }
  const int status = run_case_file(in, path, out, errors, answers, system, methods);
  std::fclose(in);
  return status;
}
