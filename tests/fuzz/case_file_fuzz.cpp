// Any bytes as a case file, given to each command's writer in both unit systems: batch as CSV and
// as JSON Lines, size as a table, CSV and JSON Lines, plain and economic, report, plain and
// economic, line as a table, CSV and JSON Lines and at its operating point as CSV, and solve as
// CSV for flow and for inlet pressure. Every output must be UTF-8 with
// no control character but the line feed, every JSON line must parse, every case row must have its
// answer, a run that stops must say why, and no output may show a number that is not finite.
// Sanitizer reports and slow inputs are libFuzzer's to catch.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_run.h"
#include "formats/csv_reader.h"
#include "fuzz/output_checks.h"
#include "line/line_run.h"
#include "line/stored_line.h"
#include "report/report_run.h"
#include "sizing/size_run.h"
#include "solve/solve_run.h"

namespace {

struct Run {
  int status = 0;
  std::string out;
  std::string errors;
};

[[noreturn]] void fail(const std::string& what, const std::string& command, const Run& run) {
  std::fprintf(stderr, "%s: %s\n--- status %d, output:\n%s\n--- errors:\n%s\n", command.c_str(),
               what.c_str(), run.status, run.out.c_str(), run.errors.c_str());
  std::abort();
}

// The input as a file with a descriptor, which the case reader reads directly.
std::FILE* file_of(std::string_view input) {
  const int fd = memfd_create("cases.csv", 0);
  if (fd < 0 || write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
    std::abort();
  lseek(fd, 0, SEEK_SET);
  return fdopen(fd, "rb");
}

// A command's run on the input, its outputs gathered in memory.
template <typename Command>
Run run_on(std::string_view input, Command command) {
  std::FILE* in = file_of(input);
  char* out_text = nullptr;
  std::size_t out_size = 0;
  char* error_text = nullptr;
  std::size_t error_size = 0;
  std::FILE* out = open_memstream(&out_text, &out_size);
  std::FILE* errors = open_memstream(&error_text, &error_size);
  Run run;
  run.status = command(in, out, errors);
  std::fclose(in);
  std::fclose(out);
  std::fclose(errors);
  run.out.assign(out_text, out_size);
  run.errors.assign(error_text, error_size);
  std::free(out_text);
  std::free(error_text);
  return run;
}

// The case rows a run answers: those after the header up to the first that is not one, as the
// reader reads them; the run stops there, telling why.
std::size_t case_rows_of(std::string_view input) {
  std::FILE* in = file_of(input);
  CsvReader reader(in);
  std::size_t rows = 0;
  if (reader.next() == CsvStep::record) {
    const std::size_t cells = reader.cell_count();
    while (reader.next() == CsvStep::record && reader.cell_count() == cells) ++rows;
  }
  std::fclose(in);
  return rows;
}

// The lines of segments among the case rows, and the rows that are segments: a line is the
// consecutive rows of one name in the column "line", a row without a name a line of its own, and
// the rows whose "segment" is "total" are skipped.
struct LineRows {
  std::size_t lines = 0;
  std::size_t segments = 0;
  std::size_t longest = 0;  // the most segments of a line
  bool named = false;       // the header has the column
};

LineRows line_rows_of(std::string_view input) {
  std::FILE* in = file_of(input);
  CsvReader reader(in);
  LineRows rows;
  if (reader.next() == CsvStep::record) {
    const std::size_t cells = reader.cell_count();
    std::size_t name_cell = cells;
    std::size_t segment_cell = cells;
    for (std::size_t i = 0; i < cells; ++i) {
      if (reader.cell(i) == "line" && name_cell == cells) name_cell = i;
      if (reader.cell(i) == "segment" && segment_cell == cells) segment_cell = i;
    }
    rows.named = name_cell < cells;
    std::string last;
    bool open = false;
    std::size_t length = 0;
    while (reader.next() == CsvStep::record && reader.cell_count() == cells) {
      if (segment_cell < cells && reader.cell(segment_cell) == "total") continue;
      const std::string_view name = name_cell < cells ? reader.cell(name_cell) : "";
      if (!open || name.empty() || name != last) {
        ++rows.lines;
        length = 0;
      }
      open = !name.empty();
      last = name;
      ++rows.segments;
      rows.longest = std::max(rows.longest, ++length);
    }
  }
  std::fclose(in);
  return rows;
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// What every output must be: UTF-8 of no control character but the line feed, and no word of a
// number that is not finite.
void check_texts(const std::string& command, const Run& run, std::string_view input) {
  for (const std::string* text : {&run.out, &run.errors}) {
    for (const std::string& fault :
         {utf8_fault(*text), control_fault(*text), non_finite_word_fault(*text, input)})
      if (!fault.empty()) fail(fault, command, run);
  }
}

// What every run must be, and how many answers it must give: one for each case row it read, all
// of them when it did not stop, and none when it stopped at the header.
void check_run(const std::string& command, const Run& run, std::string_view input,
               std::size_t answers, std::size_t case_rows) {
  check_texts(command, run, input);
  if (run.status < 0 || run.status > 2) fail("an exit status not 0, 1 or 2", command, run);
  if (run.status == 2) {
    if (run.errors.empty()) fail("a run that stopped without saying why", command, run);
    if (answers > case_rows) fail("more answers than case rows", command, run);
    return;
  }
  if (!run.errors.empty()) fail("errors of a run that did not stop", command, run);
  if (answers != case_rows) fail("not one answer for each case row", command, run);
}

void check_json_lines(const std::string& command, const Run& run) {
  for (const std::string_view line : lines_of(run.out)) {
    const std::string fault = json_object_fault(line);
    if (!fault.empty()) fail(fault, command, run);
  }
}

// Batch: a row for each case row, under a CSV header.
void check_batch(std::string_view input, UnitSystem system, BatchFormat format,
                 std::size_t case_rows) {
  const std::string command = std::string("batch ") +
                              (format == BatchFormat::csv ? "csv " : "jsonl ") +
                              (system == UnitSystem::si ? "si" : "us");
  const Run run = run_on(input, [&](std::FILE* in, std::FILE* out, std::FILE* errors) {
    return run_batch(in, "cases.csv", out, errors, format, BatchHeader::written, system);
  });
  std::size_t rows = lines_of(run.out).size();
  if (format == BatchFormat::csv && rows > 0) --rows;  // the header
  if (format == BatchFormat::jsonl) check_json_lines(command, run);
  check_run(command, run, input, rows, case_rows);
}

// Size: the cases' numbers in the first cell or key of their rows, or their headings, the lines
// that start with "Case " (a case's texts never start a line).
std::size_t sized_cases(const Run& run, SizeFormat format) {
  std::size_t cases = 0;
  long last = 0;
  for (const std::string_view line : lines_of(run.out)) {
    if (format == SizeFormat::table) {
      cases += line.starts_with("Case ") ? 1 : 0;
      continue;
    }
    const std::string_view number = format == SizeFormat::csv
                                        ? line.substr(0, line.find(','))
                                        : line.substr(8, line.find(',') - 8);  // {"case":N,
    const long n = std::strtol(std::string(number).c_str(), nullptr, 10);
    if (n != last && n > 0) ++cases;
    last = n;
  }
  return cases;
}

// The prices of an economic run: a power law, so that every size is priced. Each input takes
// one set, the first the defaults' and the others at the ends of what the options accept.
struct Prices {
  double energy_price_per_kwh;
  double years;
  double interest;
  double cost_per_length;
  double cost_exponent;
  double pump_efficiency;
};
constexpr Prices price_sets[] = {
    {0.1, 20, 0.08, 20, 1.1, 0.75},
    {0, 1e-300, 1e-20, 1e-300, -30, 1e-320},
    {1e300, 1e300, 0.999999, 1e300, 30, 1},
    {1e-300, 1, 0, 1e-300, 0, 1e-300},
};

std::size_t price_set_of(std::string_view input) {
  std::size_t hash = 14695981039346656037u;  // FNV-1a
  for (const char c : input) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash % std::size(price_sets);
}

EconomicOptions economics_of(bool economic, UnitSystem system, std::string_view input) {
  const Prices& prices = price_sets[price_set_of(input)];
  EconomicOptions economics;
  economics.asked = economic;
  economics.energy_price_per_kwh = prices.energy_price_per_kwh;
  economics.years = prices.years;
  economics.interest = prices.interest;
  economics.cost_per_length = prices.cost_per_length;
  economics.cost_exponent = prices.cost_exponent;
  economics.pump_efficiency = prices.pump_efficiency;
  economics.cost_units = system;
  return economics;
}

void check_size(std::string_view input, UnitSystem system, SizeFormat format, bool economic,
                std::size_t case_rows) {
  const char* const formats[] = {"table ", "csv ", "jsonl "};
  const std::string command = std::string(economic ? "size --economic " : "size ") +
                              formats[static_cast<int>(format)] +
                              (system == UnitSystem::si ? "si" : "us");
  SizeOptions options;
  options.format = format;
  options.units = system;
  options.economics = economics_of(economic, system, input);
  const Run run = run_on(input, [&](std::FILE* in, std::FILE* out, std::FILE* errors) {
    return run_size(in, "cases.csv", out, errors, options);
  });
  if (format == SizeFormat::jsonl) check_json_lines(command, run);
  check_run(command, run, input, sized_cases(run, format), case_rows);
}

// Report: a section for each case row, and pictures of finite numbers.
void check_report(std::string_view input, UnitSystem system, bool economic, std::size_t case_rows) {
  const std::string command = std::string(economic ? "report --economic " : "report ") +
                              (system == UnitSystem::si ? "si" : "us");
  ReportOptions options;
  options.units = system;
  options.economics = economics_of(economic, system, input);
  const Run run = run_on(input, [&](std::FILE* in, std::FILE* out, std::FILE* errors) {
    return run_report(in, "cases.csv", out, errors, options);
  });
  const std::string fault = svg_number_fault(run.out);
  if (!fault.empty()) fail(fault, command, run);
  // A section per line when the file names lines, else per case.
  const LineRows rows = line_rows_of(input);
  const std::size_t sections = count_of(run.out, "<section class=\"case\"");
  if (!rows.named) {
    check_run(command, run, input, sections, case_rows);
  } else {
    check_texts(command, run, input);
    if (run.status != 2 && sections != rows.lines)
      fail("not one section for each line", command, run);
  }
}

// Line: a row for each segment and a total for each line, under a CSV header; or in the table a
// heading for each line.
void check_line(std::string_view input, UnitSystem system, LineFormat format,
                bool operating_point = false) {
  const char* const formats[] = {"table ", "csv ", "jsonl "};
  const std::string command = std::string("line ") + formats[static_cast<int>(format)] +
                              (system == UnitSystem::si ? "si" : "us") +
                              (operating_point ? " --operating-point" : "");
  LineOptions options;
  options.format = format;
  options.units = system;
  options.operating_point = operating_point;
  const Run run = run_on(input, [&](std::FILE* in, std::FILE* out, std::FILE* errors) {
    return run_line(in, "cases.csv", out, errors, options);
  });
  check_texts(command, run, input);
  if (format == LineFormat::jsonl) check_json_lines(command, run);
  if (run.status == 2) {
    if (run.errors.empty()) fail("a run that stopped without saying why", command, run);
    return;
  }
  const LineRows rows = line_rows_of(input);
  std::size_t answers = 0;
  std::size_t expected = rows.segments + rows.lines;
  for (const std::string_view line : lines_of(run.out))
    answers += format != LineFormat::table || line.starts_with("Line ") ? 1 : 0;
  if (format == LineFormat::csv && answers > 0) --answers;  // the header
  if (format == LineFormat::table) expected = rows.lines;
  // A line keeps at most its most segments.
  if (answers > expected) fail("more rows than segments and lines", command, run);
  if (answers < expected && rows.longest <= most_segments)
    fail("not every segment answered", command, run);
}

// Solve: every output as every command's, each case solved or refused.
void check_solve(std::string_view input, UnitSystem system, SolveFor quantity) {
  const std::string command = std::string("solve csv ") +
                              (quantity == SolveFor::flow ? "flow " : "inlet_pressure ") +
                              (system == UnitSystem::si ? "si" : "us");
  SolveOptions options;
  options.line.units = system;
  options.quantity = quantity;
  options.outlet_pressure_psia = 10;
  const Run run = run_on(input, [&](std::FILE* in, std::FILE* out, std::FILE* errors) {
    return run_solve(in, "cases.csv", out, errors, options);
  });
  check_texts(command, run, input);
  if (run.status < 0 || run.status > 2) fail("an exit status not 0, 1 or 2", command, run);
  if (run.status == 2 && run.errors.empty())
    fail("a run that stopped without saying why", command, run);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t case_rows = case_rows_of(input);
  for (const UnitSystem system : {UnitSystem::us, UnitSystem::si}) {
    check_batch(input, system, BatchFormat::csv, case_rows);
    check_batch(input, system, BatchFormat::jsonl, case_rows);
    for (const bool economic : {false, true}) {
      for (const SizeFormat format : {SizeFormat::table, SizeFormat::csv, SizeFormat::jsonl})
        check_size(input, system, format, economic, case_rows);
      check_report(input, system, economic, case_rows);
    }
    for (const LineFormat format : {LineFormat::table, LineFormat::csv, LineFormat::jsonl})
      check_line(input, system, format);
    check_line(input, system, LineFormat::csv, true);
    for (const SolveFor quantity : {SolveFor::flow, SolveFor::inlet_pressure})
      check_solve(input, system, quantity);
  }
  return 0;
}
