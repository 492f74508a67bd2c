#pragma once
// The summary of a calculation sheet: a row per case with its line, size and schedule, flow,
// velocity, loss per 100 ft and outlet pressure, its status in the status colour and a link to
// its page. The rows are gathered in a temporary file as the cases are computed, so that the
// storage stays fixed however many there are, and the page is written after the last case; the
// style sheet shows it first.
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include "formats/text_out.h"
#include "model/result_columns.h"
#include "model/si_units.h"
#include "report/report_curve_picture.h"

class SheetSummary {
 public:
  SheetSummary();
  ~SheetSummary();
  SheetSummary(const SheetSummary&) = delete;
  SheetSummary& operator=(const SheetSummary&) = delete;

  // A computed case, whose pass stands in the job variables and whose figures are the outcome's;
  // its flow in the units of its row.
  void add_computed(long number, const PassOutcome& outcome, const CurveUnits& flow);
  void add_refused(long number, std::string_view pipeline, std::string_view reason);
  // A line by its name and pipeline, what it holds or why it was refused, and its worst status;
  // none for a refused line.
  void add_line(long number, std::string_view name, std::string_view pipeline,
                std::string_view extent, std::optional<CheckLevel> status);
  // The summary's table, its rows read back; without a temporary file, or when it fails, the
  // table says so.
  void write_table(TextOut& out, UnitSystem system);

 private:
  void start_row(std::string_view id, long number, std::string_view line);

  std::FILE* rows_file_;
  std::array<char, 4096> buffer_{};
  TextOut rows_;
};
