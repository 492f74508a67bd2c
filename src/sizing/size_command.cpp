/*
 * Declares the options of the size command, turns what was given into SizeOptions, and fills the
 * command's help. add_size_options comes first and binds the options to the caller's SizeOptions,
 * which must therefore outlive the parsing. The schedule is checked and stored while the arguments
 * are parsed; the limits and economic options are taken afterwards by take_size_options, because
 * they are read together with the unit system.
 */
#include "sizing/size_command.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "formats/command_options.h"
#include "model/standard_pipes.h"
#include "sizing/economic_options.h"
#include "sizing/limit_options.h"
#include "sizing/size_columns.h"

namespace {

constexpr std::array<NamedChoice<SizeFormat>, 3> formats = {
    {{"table", SizeFormat::table}, {"csv", SizeFormat::csv}, {"jsonl", SizeFormat::jsonl}}};

constexpr LimitTexts limit_texts = {"The largest velocity a size may have",
                                    "The largest velocity a size may have",
                                    "The largest loss per 100 ft a size may have",
                                    "The largest loss per 100 m a size may have (--units si)"};

// A schedule is a whole number, as the piping screen takes it, or a name of the standards in any
// case, as the case column takes it.
std::optional<std::int16_t> schedule_number(const std::string& text) {
  // The whole text must be digits: for 40S the parsing stops at the S, so it is no number and is
  // left to the names. Empty text and a value too large for int come back as errors, and the upper
  // bound keeps the cast to int16_t exact.
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc() && stop == end && value >= 1 && value <= 32767)
    return static_cast<std::int16_t>(value);
  return std::nullopt;
}

// Returns the place in pipe_schedules, but only for an entry whose number is 0, so that a schedule
// with a number is taken by schedule_number alone.
std::optional<int> schedule_only_named(const std::string& text) {
  const std::optional<int> schedule = pipe_schedule_named(text);
  if (schedule && pipe_schedules[static_cast<std::size_t>(*schedule)].number == 0) return schedule;
  return std::nullopt;
}

std::string schedule_check(const std::string& text) {
  if (schedule_number(text) || schedule_only_named(text)) return {};
  return "a whole number from 1 to 32767 or STD, XS, XXS, 5S, 10S, 40S or 80S, not " +
         (text.empty() ? std::string("an empty value") : text);
}

// Each branch resets the other field, so a number and a name are never both set. The name is
// dereferenced without a test, which holds only for text that schedule_check has accepted.
void take_schedule(const std::string& text, SizeOptions& options) {
  if (const std::optional<std::int16_t> number = schedule_number(text)) {
    options.schedule = *number;
    options.named_schedule = -1;
  } else {
    options.schedule = 0;
    options.named_schedule = *schedule_only_named(text);
  }
}

}  // namespace

void add_size_options(CLI::App& size, SizeOptions& options) {
  choice_option<SizeFormat>(
      size, "--format", options.format, formats,
      "Output as a table, CSV or JSON Lines (default table on a terminal, else csv)");
  // The check is added before each, so take_schedule runs on accepted text; keep this order.
  size.add_option("--schedule",
                  "The schedule of the sizes, by number or name (default the case's schedule, "
                  "else 40)")
      ->type_name("N|NAME")
      ->check(schedule_check)
      ->each([&options](const std::string& text) { take_schedule(text, options); });
  add_limit_options(size, limit_texts);
  add_units_option(size, options.units,
                   "Columns and limits in US customary or SI units (default us)");
  add_economic_options(size, options.economics);
  add_method_options(size, options.methods);
}

// Stops at the first usage error, leaving the economic options untaken when a limit is refused; an
// empty string means both were taken.
std::string take_size_options(const CLI::App& size, SizeOptions& options) {
  const std::string refused =
      take_limits(size, options.units, options.max_velocity_fps, options.max_loss_per_100_ft_psi);
  if (!refused.empty()) return refused;
  return take_economic_options(size, options.units, options.economics);
}

void show_size_help_in(CLI::App& size, UnitSystem system) {
  size.footer(size_notes_text(system) +
              ("Output as CSV or JSON Lines, one row per case and size; the table shows\n"
               "them under a heading per case, the smallest size that meets the limits\n"
               "marked:\n" +
               column_help_text(size_column_help(system)) + economic_notes_text(system)));
  show_limits_in(size, limit_texts, system);
}
