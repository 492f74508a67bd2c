// Texts of a case file that a terminal, an editor or a browser would act on reach no output of any
// command as they are: every writer shows them by the same rule, as U+FFFD.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/batch_in_memory.h"
#include "support/report_in_memory.h"
#include "support/size_in_memory.h"
#include "utf8.h"

namespace {

// What no output may hold: a byte that forms no UTF-8 character, a control character other than
// the line feed, a line or paragraph separator, a bidirectional control.
std::string first_unsafe(const std::string& output) {
  for (std::size_t i = 0; i < output.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    const bool character = next_code_point(output, i, c);
    const bool unsafe = !character || (c < 0x20 && c != '\n') || (c >= 0x7F && c < 0xA0) ||
                        (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    if (unsafe) return "byte " + std::to_string(start) + ": " + output.substr(start, 12);
  }
  return {};
}

// Each in a text cell, a choice cell and a number cell, so that the case is refused.
const std::string_view hostile_texts[] = {
    "\x1b]0;PWNED\x07\x1b[2J",
    "\xff",
    "A\xe2\x80\xa8"
    "B",
    "\xe2\x80\xaeRTL",
    "\xe2\x81\xa6LRI",
    "tab\there",
    "\xc2\x9b"
    "31m",
};

std::string cases_with(std::string_view hostile) {
  std::string cell = "\"";
  cell.append(hostile).append("\"");
  std::string csv = "time,pipeline,fluid,schedule,fluid_type,flow,flow_units\n";
  csv.append(cell).append(",").append(cell).append(",").append(cell).append(",40,liquid,100,GPM\n");
  csv.append(",").append(cell).append(",,40,").append(cell).append(",100,GPM\n");
  csv.append(",ok,,").append(cell).append(",liquid,100,GPM\n");
  return csv;
}

// The output shows the hostile text as U+FFFD, and holds nothing unsafe.
void expect_shown_safely(const BatchOutcome& run) {
  EXPECT_NE(run.out.find("\uFFFD"), std::string::npos) << run.errors;
  EXPECT_EQ(first_unsafe(run.out), "");
}

TEST(HostileText, EveryCommandsOutputShowsItAsReplacementCharacters) {
  for (const std::string_view hostile : hostile_texts) {
    const std::string csv = cases_with(hostile);
    SCOPED_TRACE(csv);
    for (const BatchFormat format : {BatchFormat::csv, BatchFormat::jsonl}) {
      for (const UnitSystem units : {UnitSystem::us, UnitSystem::si}) {
        expect_shown_safely(run_batch_on(csv, format, BatchHeader::written, units));
      }
    }
    for (const SizeFormat format : {SizeFormat::table, SizeFormat::csv, SizeFormat::jsonl}) {
      SizeOptions options;
      options.format = format;
      expect_shown_safely(run_size_on(csv, options));
    }
    ReportOptions report;
    report.title = std::string(hostile);
    expect_shown_safely(run_report_on(csv, report));
  }
}

}  // namespace
