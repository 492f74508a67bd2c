/*
 * Settles the texts of a title block and writes it as the head of a section. Texts are laid over
 * one another, the later winning: the command line's fields, the day, a record's own day, then the
 * cells of the case's row. A section is a table opened by start_titled_section, continued by
 * start_titled_content and closed by end_titled_section, in that order, since each leaves tags
 * open for the next. The block sits in the table's head, which browsers repeat on each printed
 * page.
 */
#include "report/report_title_block.h"

#include <charconv>
#include <cstdlib>
#include <ctime>

#include "characters.h"
#include "report/report_html.h"

namespace {

// The command line's field of each title column.
constexpr ByTitleColumn<std::string TitleFields::*> given_fields = {
    {&TitleFields::document, &TitleFields::revision, &TitleFields::date, &TitleFields::prepared_by,
     &TitleFields::checked_by, &TitleFields::approved_by}};

// The label is put out as markup and only the text is escaped, so labels must be plain words.
void put_field(TextOut& out, std::string_view label, std::string_view text) {
  out.put("<div><span class=\"label\">");
  out.put(label);
  out.put("</span><span class=\"field\">");
  // An empty field is a line to sign on, which markup keeps only with a character in it.
  if (text.empty()) out.put("&#160;");
  write_html_text(out, text);
  out.put("</span></div>");
}

}  // namespace

// SOURCE_DATE_EPOCH, the usual setting for reproducible output, replaces the clock, so that the
// same input gives the same sheet on another day.
std::string day_of_the_run() {
  std::time_t seconds = std::time(nullptr);
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch != nullptr) {
    long long given = 0;
    const std::string_view text(epoch);
    const auto read = std::from_chars(text.data(), text.data() + text.size(), given);
    // The whole variable must be a number: 86400 gives the day after the epoch, while 86400x or an
    // empty value leaves the clock's time.
    if (read.ec == std::errc() && read.ptr == text.data() + text.size())
      seconds = static_cast<std::time_t>(given);
  }
  std::tm day{};
  // Taken in UTC, so that the day doesn't depend on the machine's time zone.
  gmtime_r(&seconds, &day);
  char text[16];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d", &day);
  return std::string(text, length);
}

TitleTexts document_titles(const TitleFields& given, std::string_view day) {
  TitleTexts texts;
  for (const TitleColumn column : title_columns) texts[column] = given.*given_fields[column];
  // The day passed in stands even where the command line's fields hold a date.
  texts[TitleColumn::date] = day;
  return texts;
}

TitleTexts case_titles(const TitleTexts& cells, const TitleFields& given, std::string_view time,
                       std::string_view day) {
  constexpr std::size_t day_length = 10;  // YYYY-MM-DD, a record's time begins with it
  TitleTexts texts = document_titles(given, day);
  // A date given on the command line outranks the record's time, and a time too short to hold a
  // day is passed over.
  if (given.date.empty() && time.size() >= day_length)
    texts[TitleColumn::date] = time.substr(0, day_length);
  // A blank cell leaves the text from the command line standing, so a row needs to fill only the
  // fields in which it differs.
  for (const TitleColumn column : title_columns)
    if (!is_all_blank(cells[column])) texts[column] = cells[column];
  return texts;
}

void write_title_block(TextOut& out, const TitleBlock& block) {
  const TitleTexts& field = block.fields;
  out.put("<div class=\"title-block\"><div class=\"column\">");
  put_field(out, "Project", block.project);
  // A block for the whole document has no single pipeline or fluid to name.
  if (block.of_a_case) {
    put_field(out, "Pipeline", block.pipeline);
    put_field(out, "Fluid", block.fluid);
  }
  out.put("</div><div class=\"column\">");
  put_field(out, "Document", field[TitleColumn::document]);
  put_field(out, "Revision", field[TitleColumn::revision]);
  put_field(out, "Date", field[TitleColumn::date]);
  out.put("</div><div class=\"column\">");
  put_field(out, "Prepared by", field[TitleColumn::prepared_by]);
  put_field(out, "Checked by", field[TitleColumn::checked_by]);
  put_field(out, "Approved by", field[TitleColumn::approved_by]);
  out.put("</div></div>");
}

void start_titled_section(TextOut& out, std::string_view css_class, std::string_view id,
                          const TitleBlock& block) {
  // The class and id are written unescaped, so they must be plain names. The heading cell is left
  // open for more content after the block.
  out.put("<section class=\"");
  out.put(css_class);
  out.put('"');
  if (!id.empty()) {
    out.put(" id=\"");
    out.put(id);
    out.put('"');
  }
  out.put("><table class=\"page\"><thead><tr><th>");
  write_title_block(out, block);
}

void start_titled_content(TextOut& out) {
  out.put("</th></tr></thead><tbody><tr><td>");
}

void end_titled_section(TextOut& out) {
  out.put("</td></tr></tbody></table></section>\n");
}

void write_heading_pipeline(TextOut& out, std::string_view pipeline) {
  // Without a pipeline the heading ends as it stands, with no colon left hanging.
  if (pipeline.empty()) return;
  out.put(": <span class=\"pipeline\">");
  write_html_text(out, pipeline);
  out.put("</span>");
}
