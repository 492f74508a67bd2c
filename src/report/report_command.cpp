/*
 * Declares the report command's options and settles their values once the command line is parsed.
 * add_report_options ties the options to a ReportOptions, parsing fills it, and
 * take_report_options then works out the limits and costs that depend on the chosen units. The
 * same limit texts serve the declaration and the help for one unit system, so both speak of the
 * same options.
 */
#include "report/report_command.h"

#include "formats/command_options.h"
#include "sizing/economic_options.h"
#include "sizing/limit_options.h"

namespace {

// Shown as the help's footer. Its lines are broken by hand, so an edit must keep their width and
// the line feeds.
constexpr const char* notes =
    "Writes one self-contained HTML document to standard output, to print or to hand\n"
    "in: a title page, then the pages of each case under its title block and heading\n"
    "(its design basis with where each value came from, its fittings, its results to\n"
    "four significant digits, every check with its value, limit and verdict, its\n"
    "system curve at 0 to 150 % of its flow and its size chart, with --economic its\n"
    "cost chart too, as 'kalvor size --economic' costs the sizes), then the method.\n"
    "A case takes at most two pages of --paper. The cases are read as by batch (see\n"
    "'kalvor batch --help'); a batch output or a record is read too, its results\n"
    "computed again, dated by its time. A refused case's page shows its inputs and\n"
    "the refusal. A case's title block takes each field from the case's column\n"
    "document, revision, date, prepared_by, checked_by or approved_by when its cell\n"
    "is not blank, else from the option; a line's from its first segment. The\n"
    "title page and the method belong to no one case: they take the options'.\n"
    "A file of lines has a section per line; a line with a pump adds its pump and\n"
    "system curves with the shutoff head and the operating point, and each pump's\n"
    "block: curve points, operating flow and head, brake horsepower and NPSH with\n"
    "its checks.\n"
    "Exit status: 0 every case computed, 1 a case refused, 2 bad input or usage.\n";

// Velocity first, then loss, each in US units before SI; the order must match the fields of
// LimitTexts, as nothing names them here.
constexpr LimitTexts limit_texts = {
    "The size chart's velocity limit, ft/s", "The size chart's velocity limit, m/s",
    "The size chart's limit of the loss per 100 ft, psi",
    "The size chart's limit of the loss per 100 m, kPa (--units si)"};

// The words --paper accepts, each with the value it stores.
constexpr NamedChoice<Paper> papers[] = {{"letter", Paper::letter}, {"a4", Paper::a4}};

// The fields of the title block; one left out is a blank line to sign on.
void add_title_block_options(CLI::App& report, TitleFields& fields) {
  // Pairs each option with a pointer to the member it fills, so a new field of the title block
  // needs one more row and no more code.
  const struct {
    const char* name;
    std::string TitleFields::*field;
    const char* help;
  } options[] = {
      {"--document", &TitleFields::document, "The document number of the title block"},
      {"--revision", &TitleFields::revision, "The revision of the title block"},
      {"--date", &TitleFields::date,
       "The date of the title block (default a case's date, a record's time, else "
       "SOURCE_DATE_EPOCH, else today)"},
      {"--prepared-by", &TitleFields::prepared_by, "Who prepared the calculation"},
      {"--checked-by", &TitleFields::checked_by, "Who checked it"},
      {"--approved-by", &TitleFields::approved_by, "Who approved it"},
  };
  // The member pointer picks the string inside the caller's fields, and CLI11 keeps a reference to
  // it: fields must stay in place until parsing is done. The table itself may go, as names and
  // help are copied.
  for (const auto& option : options)
    report.add_option(option.name, fields.*option.field, option.help)->type_name("TEXT");
}

}  // namespace

// Call once, before parsing. The options write into the caller's object, which must therefore
// outlive the parse and not be moved meanwhile.
void add_report_options(CLI::App& report, ReportOptions& options) {
  report.add_option("--title", options.title, "The document's title, not empty")
      ->type_name("TEXT")
      ->check(not_empty);
  add_title_block_options(report, options.title_block);
  choice_option<Paper>(report, "--paper", options.paper, papers,
                       "The paper the pages are laid out for (default letter)");
  add_limit_options(report, limit_texts);
  add_units_option(report, options.units,
                   "Columns, pictures and limits in US customary or SI units (default us)");
  add_economic_options(report, options.economics);
  add_method_options(report, options.methods);
  report.add_flag("--operating-point", options.operating_point,
                  "Draw each line with a pump at the flow where its pump curve crosses its system "
                  "curve, its outlet at destination_pressure_psia");
  report.footer(notes);
}

// Call after parsing, since the units decide how the limits and costs are read. An empty string
// means success; any other is the refusal to report. A refused limit returns at once, leaving the
// economic options untaken.
std::string take_report_options(const CLI::App& report, ReportOptions& options) {
  const std::string refused =
      take_limits(report, options.units, options.max_velocity_fps, options.max_loss_per_100_ft_psi);
  if (!refused.empty()) return refused;
  return take_economic_options(report, options.units, options.economics);
}

// Needs the options declared first, and passes the very texts they were declared with, so that the
// limits' help can be put in the one system.
void show_report_help_in(CLI::App& report, UnitSystem system) {
  show_limits_in(report, limit_texts, system);
}
