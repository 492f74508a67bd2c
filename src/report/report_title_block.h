#pragma once
// The title block that heads every page of a calculation sheet: the project, for a case's pages
// its pipeline and fluid, the document's number, revision and date, and who prepared, checked and
// approved it; a field left empty is a blank line to sign on. A case's page takes the fields its
// case file gives it, the rest from the command line.
#include <string>
#include <string_view>

#include "cases/title_columns.h"
#include "formats/text_out.h"

// The command line's fields.
struct TitleFields {
  std::string document;
  std::string revision;
  std::string date;  // empty: the record row's time, else the day of the run
  std::string prepared_by;
  std::string checked_by;
  std::string approved_by;
};

// The day a sheet is dated without a date given, YYYY-MM-DD in UTC: that of SOURCE_DATE_EPOCH
// when it holds a number of seconds, so that a sheet made again is the same, else today.
std::string day_of_the_run();

// The fields of the pages that belong to no one case: the command line's, dated day, the date
// given or the day of the run.
TitleTexts document_titles(const TitleFields& given, std::string_view day);
// A case's or a line's: each field its own cell gives, unless blank, else the command line's; its
// date else a record row's day, else day. The texts view cells, given and time.
TitleTexts case_titles(const TitleTexts& cells, const TitleFields& given, std::string_view time,
                       std::string_view day);

struct TitleBlock {
  std::string_view project;
  std::string_view pipeline;  // with the fluid, only on a case's pages
  std::string_view fluid;
  bool of_a_case;
  const TitleTexts& fields;
};

void write_title_block(TextOut& out, const TitleBlock& block);

// A section under a table head that the browser repeats at the top of every page the section
// takes: the title block, then what the caller writes as the heading. start_titled_content ends
// the head; the section's content is the table's one cell.
void start_titled_section(TextOut& out, std::string_view css_class, std::string_view id,
                          const TitleBlock& block);
void start_titled_content(TextOut& out);
void end_titled_section(TextOut& out);
// The heading's pipeline after its number, as ": <span class=\"pipeline\">…</span>"; nothing
// for a case or line without one, so the heading holds no empty element.
void write_heading_pipeline(TextOut& out, std::string_view pipeline);
