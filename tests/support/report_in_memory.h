#pragma once
// A report run on a CSV text in memory, as `kalvor report` runs a file; its out is the sheet.
#include <string>
#include <string_view>

#include "report/report_run.h"
#include "support/batch_in_memory.h"

BatchOutcome run_report_on(const std::string& csv, const ReportOptions& options = {},
                           std::string_view input_name = "cases.csv");
