#include "sizing/size_command.h"

#include <array>
#include <charconv>

#include "formats/command_options.h"
#include "sizing/limit_options.h"
#include "sizing/size_columns.h"

namespace {

constexpr std::array<NamedChoice<SizeFormat>, 3> formats = {
    {{"table", SizeFormat::table}, {"csv", SizeFormat::csv}, {"jsonl", SizeFormat::jsonl}}};

constexpr LimitTexts limit_texts = {"The largest velocity a size may have",
                                    "The largest velocity a size may have",
                                    "The largest loss per 100 ft a size may have",
                                    "The largest loss per 100 m a size may have (--units si)"};

// A schedule is a whole number, as the piping screen takes it.
std::string schedule_number(const std::string& text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc() && stop == end && value >= 1 && value <= 32767) return {};
  return "a whole number from 1 to 32767, not " + text;
}

}  // namespace

void add_size_options(CLI::App& size, SizeOptions& options) {
  choice_option<SizeFormat>(
      size, "--format", options.format, formats,
      "Output as a table, CSV or JSON Lines (default table on a terminal, else csv)");
  size.add_option("--schedule", options.schedule,
                  "The schedule of the sizes (default the case's schedule, else 40)")
      ->type_name("N")
      ->check(schedule_number);
  add_limit_options(size, limit_texts);
  add_units_option(size, options.units,
                   "Columns and limits in US customary or SI units (default us)");
  add_method_options(size, options.methods);
}

std::string take_size_limits(const CLI::App& size, SizeOptions& options) {
  return take_limits(size, options.units, options.max_velocity_fps,
                     options.max_loss_per_100_ft_psi);
}

void show_size_help_in(CLI::App& size, UnitSystem system) {
  size.footer(size_notes_text(system) +
              ("Output as CSV or JSON Lines, one row per case and size; the table shows\n"
               "them under a heading per case, the smallest size that meets the limits\n"
               "marked:\n" +
               column_help_text(size_column_help(system))));
  show_limits_in(size, limit_texts, system);
}
