/*
 * Collects the summary's rows as finished HTML in a temporary file and copies them into the table
 * at the end. Each add call appends one whole row, so the rows stand in the order of the calls,
 * and write_table comes after the last of them because it rewinds the file to read it. A row fills
 * nine columns: two from start_row, six of figures or one cell spanning six, and the status.
 */
#include "report/report_summary.h"

#include <limits>
#include <string>

#include "cases/used_input_cell.h"
#include "formats/utf8_text.h"
#include "job.h"
#include "model/quantities.h"
#include "report/report_checks.h"
#include "report/report_html.h"

namespace {

// The cell is written with or without a number, so that the cells after it stay under their
// headings.
void put_figure(TextOut& out, const CellValue& value) {
  write_figure_cell(out, value.kind == CellValue::Kind::number
                             ? value.number
                             : std::numeric_limits<double>::quiet_NaN());
}

// The words go out as markup and only the unit is escaped, so the words must hold no characters
// special to HTML.
void put_heading(TextOut& out, std::string_view words, Quantity quantity, UnitSystem system) {
  out.put("<th>");
  out.put(words);
  if (quantity != Quantity::none) {
    out.put(", ");
    write_html_text(out, unit_text(quantity, system));
  }
  out.put("</th>");
}

// The schedule as a case's row writes it: a schedule the standards only name by its name.
void put_schedule(TextOut& out) {
  const UsedInputCell schedule(*input_column_named("schedule"));
  const CellValue& value = schedule.value();
  // A schedule that is neither text nor a number leaves the cell empty; the caller writes the
  // cell's tags.
  if (value.kind == CellValue::Kind::text) write_html_text(out, value.text);
  if (value.kind == CellValue::Kind::number) out.put_number(value.number);
}

}  // namespace

// rows_ is built from the buffer and the file, so both must stay declared before it in the class.
// A file that could not be opened is null, which write_table tests.
SheetSummary::SheetSummary() : rows_file_(std::tmpfile()), rows_(buffer_, rows_file_) {}

// Closing a file made by tmpfile also deletes it. The test is needed because fclose does not
// accept null.
SheetSummary::~SheetSummary() {
  if (rows_file_ != nullptr) std::fclose(rows_file_);
}

// The link to the page of "case-" or "line-" and the number.
void SheetSummary::start_row(std::string_view id, long number, std::string_view line) {
  // Leaves the row open after two cells for the caller to finish. The id and number form the
  // link's target, such as #case-12, which must equal the id of the section it leads to.
  rows_.put("<tr><td><a href=\"#");
  rows_.put(id);
  rows_.put_number(static_cast<double>(number));
  rows_.put("\">");
  rows_.put_number(static_cast<double>(number));
  rows_.put("</a></td><td>");
  write_html_text(rows_, line);
  rows_.put("</td>");
}

void SheetSummary::add_computed(long number, const PassOutcome& outcome, const CurveUnits& flow) {
  const UnitSystem system = flow.system;
  start_row("case-", number, Utf8Text(job.pipeline_id).view());
  // A size and a flow as the case gives them; a manual pipe of no nominal size has none.
  rows_.put("<td class=\"num\">");
  if (job.nominal_pipe_size_in > 0)
    rows_.put_number(in_system(Quantity::nominal_size, job.nominal_pipe_size_in, system));
  rows_.put("</td><td class=\"num\">");
  put_schedule(rows_);
  rows_.put("</td><td class=\"num\">");
  rows_.put_number(job.flow_rate * flow.flow_per_job_flow);
  rows_.put(' ');
  write_html_text(rows_, flow.flow_units);
  rows_.put("</td>");
  // The order must match the last three headings with units in write_table.
  for (const ResultColumn column :
       {ResultColumn::velocity_fps, ResultColumn::pressure_loss_per_100_ft_psi,
        ResultColumn::outlet_pressure_psia})
    put_figure(rows_, value_in(result_column(column), outcome, system));
  const CheckLevel level = level_of(outcome.checks.line);
  rows_.put("<td class=\"status ");
  rows_.put(status_class(level));
  rows_.put("\">");
  rows_.put(status_word(level));
  rows_.put("</td></tr>\n");
}

void SheetSummary::add_refused(long number, std::string_view pipeline, std::string_view reason) {
  start_row("case-", number, pipeline);
  rows_.put("<td colspan=\"6\">");
  write_html_text(rows_, reason);
  rows_.put("</td><td class=\"status refused\">Refused</td></tr>\n");
}

void SheetSummary::add_line(long number, std::string_view name, std::string_view pipeline,
                            std::string_view extent, std::optional<CheckLevel> status) {
  const std::string line = "Line " + std::string(name) + ": " + std::string(pipeline);
  start_row("line-", number, line);
  rows_.put("<td colspan=\"6\">");
  write_html_text(rows_, extent);
  rows_.put("</td><td class=\"status ");
  // An empty status stands for a refused line and gives it the same class and word as a refused
  // case.
  rows_.put(status ? status_class(*status) : "refused");
  rows_.put("\">");
  rows_.put(status ? status_word(*status) : "Refused");
  rows_.put("</td></tr>\n");
}

// The system given here sets only the headings. The rows were converted when they were added, so
// it must be the system they were added with.
void SheetSummary::write_table(TextOut& out, UnitSystem system) {
  out.put(
      "<table class=\"summary\"><caption>Summary</caption><thead><tr><th>case</th>"
      "<th>line</th>");
  put_heading(out, "size", Quantity::nominal_size, system);
  out.put("<th>schedule</th><th>flow</th>");
  put_heading(out, "velocity", Quantity::velocity, system);
  put_heading(out, "loss", Quantity::loss_per_length, system);
  put_heading(out, "outlet pressure", Quantity::absolute_pressure, system);
  out.put("<th>status</th></tr></thead><tbody>\n");
  // The flush moves the rows still in the buffer to the file; without it the end of the table
  // would be lost. The seek is also what C requires between writing a stream and reading it.
  const bool kept =
      rows_file_ != nullptr && rows_.flush() && std::fseek(rows_file_, 0, SEEK_SET) == 0;
  std::array<char, 4096> chunk;
  // Starts at the full size so that the loop is entered, and at zero when there is nothing to
  // read. A short read ends it: 10000 bytes come as 4096, 4096 and 1808.
  std::size_t got = kept ? chunk.size() : 0;
  while (got == chunk.size()) {
    got = std::fread(chunk.data(), 1, chunk.size(), rows_file_);
    out.put(std::string_view(chunk.data(), got));
  }
  // A failed read looks like the end of the file to fread, so it is told apart here. Rows already
  // copied stay above the message.
  if (!kept || std::ferror(rows_file_) != 0)
    out.put("<tr><td colspan=\"9\">The summary could not be kept.</td></tr>\n");
  out.put("</tbody></table>\n");
}
