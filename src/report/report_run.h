#pragma once
// A calculation sheet: the cases of a case file (or a batch output, or a record) as one HTML
// document, a section each, with the inputs, the results, the checks, the system curve and the
// size chart of every case, and with --economic its cost chart.
#include <cstdio>
#include <string>
#include <string_view>

#include "calculation_methods.h"
#include "model/si_units.h"
#include "report/report_document.h"
#include "report/report_title_block.h"
#include "sizing/size_options.h"

// The limits in US units whatever the units of the sheet.
struct ReportOptions {
  std::string title;                   // empty: the default title
  double max_velocity_fps = 0;         // 0: no limit
  double max_loss_per_100_ft_psi = 0;  // 0: no limit
  UnitSystem units = UnitSystem::us;   // of the case file's columns and of the sheet
  CalculationMethods methods = {};     // of the passes, but where a case names its own
  EconomicOptions economics = {};      // with --economic, each case's cost chart
  Paper paper = Paper::letter;
  TitleFields title_block;
  // Run each line with a pump at its operating point on its destination pressure.
  bool operating_point = false;
};

// Reads the header and the rows from in and writes the document to out; bad input is reported and
// the exit status given as for a batch run. After bad input the document stops where it was.
int run_report(std::FILE* in, std::string_view input_name, std::FILE* out, std::FILE* errors,
               const ReportOptions& options);
// The same for a file named by path, or standard input for "-".
int run_report_file(std::string_view path, std::FILE* out, std::FILE* errors,
                    const ReportOptions& options);
