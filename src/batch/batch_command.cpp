/*
 * Binds a batch run's command-line options to a BatchOptions and writes the help footer that goes
 * with them. Parsing fills the BatchOptions the caller passed in, and its initial values serve as
 * the defaults. The footer is put together on request for one unit system, since its notes and
 * column names differ between US and SI.
 */
#include "batch/batch_command.h"

#include <array>

#include "cases/column_help.h"
#include "formats/command_options.h"

namespace {

constexpr std::array<NamedChoice<BatchFormat>, 2> formats = {
    {{"csv", BatchFormat::csv}, {"jsonl", BatchFormat::jsonl}}};

// One string of joined literals; its closing blank line sets it apart from "Input columns:" in the
// footer.
constexpr const char* exit_statuses =
    "Every output shows a text with U+FFFD for control characters, bytes that are\n"
    "not UTF-8, the line and paragraph separators and the bidirectional controls.\n"
    "Exit status: 0 every row computed, 1 a row refused, 2 bad input, usage or\n"
    "output that cannot be written (the first write that fails ends the run).\n"
    "\n";

}  // namespace

void add_batch_options(CLI::App& batch, BatchOptions& options) {
  choice_option<BatchFormat>(batch, "--format", options.format, formats,
                             "Output as CSV or as JSON Lines (default csv)");
  // The callback keeps a reference to options, so options must still be alive when the command
  // line is parsed.
  batch.add_flag_callback(
      "--no-header", [&options] { options.header = BatchHeader::left_out; },
      "Leave out the CSV header line, for outputs joined after one header");
  add_units_option(batch, options.units, "Columns in US customary or SI units (default us)");
  add_method_options(batch, options.methods);
}

void show_batch_help_in(CLI::App& batch, UnitSystem system) {
  // footer() replaces the text set before, so a later call for the other system leaves no trace of
  // the first.
  batch.footer(batch_notes_text(system) + choice_names_text(system) + exit_statuses +
               ("Input columns:\n" + column_help_text(batch_column_help(system))) +
               "Title columns: texts for 'kalvor report', echoed as given after fluid when\n"
               "the header names them.\n" +
               column_help_text(title_column_help()) +
               "Output: every input column as the pass used it, then these; see kalvor(1).\n" +
               column_help_text(result_column_help(system)));
}
