#include "report/report_command.h"

#include "formats/command_options.h"
#include "sizing/limit_options.h"

namespace {

constexpr const char* notes =
    "Writes one self-contained HTML document to standard output, to print or to hand\n"
    "in: a section per case with its inputs (defaults and derived values marked), its\n"
    "results and checks, its system curve at 0 to 150 % of its flow and its size\n"
    "chart, then the method. The cases are read as by batch (see 'kalvor batch\n"
    "--help'); a batch output or a record is read too, its results computed again.\n"
    "A refused case's section shows its inputs and the refusal.\n"
    "Exit status: 0 every case computed, 1 a case refused, 2 bad input or usage.\n";

constexpr LimitTexts limit_texts = {
    "The size chart's velocity limit, ft/s", "The size chart's velocity limit, m/s",
    "The size chart's limit of the loss per 100 ft, psi",
    "The size chart's limit of the loss per 100 m, kPa (--units si)"};

}  // namespace

void add_report_options(CLI::App& report, ReportOptions& options) {
  report.add_option("--title", options.title, "The document's title, not empty")
      ->type_name("TEXT")
      ->check(not_empty);
  add_limit_options(report, limit_texts);
  add_units_option(report, options.units,
                   "Columns, pictures and limits in US customary or SI units (default us)");
  add_method_options(report, options.methods);
  report.footer(notes);
}

std::string take_report_limits(const CLI::App& report, ReportOptions& options) {
  return take_limits(report, options.units, options.max_velocity_fps,
                     options.max_loss_per_100_ft_psi);
}

void show_report_help_in(CLI::App& report, UnitSystem system) {
  show_limits_in(report, limit_texts, system);
}
