#include "report/report_section.h"

#include "characters.h"

#include <array>
#include <string>

#include "cases/used_input_cell.h"
#include "formats/utf8_text.h"
#include "model/per_system.h"
#include "model/quantities.h"
#include "model/unit_choices.h"
#include "report/report_curve_picture.h"
#include "report/report_html.h"
#include "report/report_input_marks.h"

namespace {

// The checks whose verdicts the section lists, by their result columns, and what each judges;
// '@' stands for its limit, stated in the units of the system.
struct CheckVerdict {
  ResultColumn column;
  std::string_view check;
  Quantity limit_quantity = Quantity::none;
  double limit_us = 0;
};

constexpr CheckVerdict check_verdicts[] = {
    {ResultColumn::flow_regime, "Flow regime: laminar below Re 2000, turbulent from 4000"},
    {ResultColumn::velocity_check,
     "Velocity: a liquid's at most @; gas and steam at the outlet at most the erosional velocity "
     "(API RP 14E, C = 100)",
     Quantity::velocity, liquid_velocity_limit_fps},
    {ResultColumn::compressibility,
     "Pressure-loss ratio of gas and steam: above 0.10 caution, above 0.40 warning (Crane "
     "TP-410)"},
};

using VerdictTexts = std::array<std::string, std::size(check_verdicts)>;

VerdictTexts verdict_texts_in(UnitSystem system) {
  VerdictTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const CheckVerdict& verdict = check_verdicts[i];
    for (const char c : verdict.check)
      texts[i] += c == '@' ? stated_in(verdict.limit_quantity, verdict.limit_us, system)
                           : std::string(1, c);
  }
  return texts;
}

void put_cell_value(TextOut& out, const CellValue& value) {
  switch (value.kind) {
    case CellValue::Kind::number:
      out.put("<td class=\"num\" data-value=\"");
      out.put_number(value.number);
      out.put("\">");
      write_display_number(out, value.number);
      out.put("</td>");
      return;
    case CellValue::Kind::text:
      out.put("<td>");
      write_html_text(out, value.text);
      out.put("</td>");
      return;
    case CellValue::Kind::nothing:
      out.put("<td class=\"none\">&#8212;</td>");
      return;
  }
}

void put_name_cell(TextOut& out, std::string_view name) {
  out.put("<tr><td><code>");
  out.put(name);
  out.put("</code></td>");
}

void put_unit_cell(TextOut& out, std::string_view unit) {
  out.put("<td>");
  write_html_text(out, unit);
  out.put("</td>");
}

void put_mark(TextOut& out, const InputMark& mark) {
  out.put("<td>");
  if (mark.source == InputSource::default_value) out.put("<span class=\"mark\">default</span>");
  if (mark.source == InputSource::derived) {
    out.put("<span class=\"mark derived\">");
    write_html_text(out, mark.derivation);
    out.put("</span>");
  }
  out.put("</td>");
}

void start_table(TextOut& out, std::string_view css_class, std::string_view caption,
                 bool with_marks) {
  out.put("<table class=\"");
  out.put(css_class);
  out.put("\"><caption>");
  out.put(caption);
  out.put("</caption><thead><tr><th>column</th><th>value</th><th>unit</th>");
  if (with_marks) out.put("<th>from</th>");
  out.put("</tr></thead><tbody>");
}

void end_table(TextOut& out) {
  out.put("</tbody></table>");
}

// The fitting kinds only a case file gives are listed where a case has them, so that a sheet of
// the screens' kinds stays as long as it was.
bool unused_case_only_fitting(const InputColumn& column) {
  if (!is_case_only_fitting(column)) return false;
  return column.batch_count != nullptr ? count_of(column) == 0 : value_used(column) == 0;
}

// A record's row holds the values its pass used: nothing in it is a default.
void write_used_inputs(TextOut& out, const CaseSheet& sheet) {
  const bool with_marks = sheet.time.empty();
  start_table(out, "inputs", "Inputs", with_marks);
  for (const InputColumn& column : input_columns()) {
    if (unused_case_only_fitting(column)) continue;
    const ColumnWords words = words_of(column.note, sheet.units.system);
    put_name_cell(out, words.name);
    put_cell_value(out, UsedInputCell(column, sheet.units, StatedDefault::shown).value());
    put_unit_cell(out, words.unit);
    if (with_marks) put_mark(out, input_mark(column, sheet.cells, sheet.units));
    out.put("</tr>");
  }
  end_table(out);
}

void write_given_inputs(TextOut& out, const CaseSheet& sheet) {
  start_table(out, "inputs", "Inputs as given", false);
  const std::span<const InputColumn> columns = input_columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (is_case_only_fitting(columns[i]) && is_all_blank(sheet.cells[i])) continue;
    const ColumnWords words = words_of(columns[i].note, sheet.units.system);
    put_name_cell(out, words.name);
    put_cell_value(out, {CellValue::Kind::text, 0, sheet.cells[i], false});
    put_unit_cell(out, words.unit);
    out.put("</tr>");
  }
  end_table(out);
}

void write_check_paragraph(TextOut& out, const PassOutcome& outcome) {
  const CheckLevel level = level_of(outcome.checks.line);
  out.put("<p class=\"check ");
  out.put(text_of(level));
  out.put("\">");
  if (outcome.check_line.empty()) {
    out.put("No check applies.");
  } else {
    write_html_text(out, Utf8Text(outcome.check_line).view());
  }
  out.put("</p>");
}

void write_results(TextOut& out, const PassOutcome& outcome, UnitSystem system) {
  start_table(out, "results", "Results", false);
  for (const OutputColumn& column : result_columns()) {
    if (column.id == ResultColumn::check) continue;  // the line above the table
    put_name_cell(out, name_in(column, system));
    put_cell_value(out, value_in(column, outcome, system));
    put_unit_cell(out, unit_in(column, system));
    out.put("</tr>");
  }
  end_table(out);
}

void write_verdicts(TextOut& out, const PassOutcome& outcome, UnitSystem system) {
  out.put("<ul class=\"checks\">");
  const VerdictTexts& texts = once_per_system<VerdictTexts, verdict_texts_in>(system);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const CellValue value = value_of(check_verdicts[i].column, outcome);
    if (value.kind != CellValue::Kind::text) continue;  // not judged for this fluid
    out.put("<li>");
    write_html_text(out, texts[i]);
    out.put(": <b>");
    write_html_text(out, value.text);
    out.put("</b></li>");
  }
  out.put("<li>The results screen's line: <b>");
  out.put(text_of(level_of(outcome.checks.line)));
  out.put("</b></li></ul>");
}

void put_heading_item(TextOut& out, std::string_view label, std::string_view text) {
  out.put("<dt>");
  out.put(label);
  out.put("</dt><dd>");
  if (text.empty()) out.put("&#8212;");
  write_html_text(out, text);
  out.put("</dd>");
}

// The texts of the heading: as the pass stored them, or as given for a refused case.
struct HeadingTexts {
  std::string_view project;
  std::string_view pipeline;
  std::string_view fluid;
};

void write_heading(TextOut& out, const CaseSheet& sheet, const HeadingTexts& texts) {
  out.put("<section class=\"case\" id=\"case-");
  out.put_number(static_cast<double>(sheet.number));
  out.put("\"><h2>Case ");
  out.put_number(static_cast<double>(sheet.number));
  out.put(": <span class=\"pipeline\">");
  write_html_text(out, texts.pipeline);
  out.put("</span></h2><dl class=\"heading\">");
  put_heading_item(out, "Project", texts.project);
  put_heading_item(out, "Pipeline", texts.pipeline);
  put_heading_item(out, "Fluid", texts.fluid);
  if (!sheet.time.empty()) put_heading_item(out, "Time", sheet.time);
  out.put("</dl>");
}

// The flow of the system curve in the units of the case's row.
CurveUnits curve_units(const CaseUnits& units) {
  if (units.system == UnitSystem::si && units.si_flow != nullptr)
    return {units.si_flow->name, units.si_flow->si_per_us, UnitSystem::si};
  const UnitChoice* choice = choice_of(flow_unit_choices, job.flow_units);
  return {choice == nullptr ? std::string_view() : choice->name, 1, units.system};
}

// "Solved for flow: 458.161 GPM", in the row's units.
void write_solved(TextOut& out, const CaseSheet& sheet) {
  const bool flow = sheet.solved_for == "flow";
  out.put("<p class=\"solved\">");
  out.put(flow ? "Solved for flow: " : "Solved for inlet pressure: ");
  write_display_number(out, sheet.solved_value);
  out.put(' ');
  if (flow) {
    const UsedInputCell unit(*input_column_named("flow_units"), sheet.units);
    if (unit.value().kind == CellValue::Kind::text) write_html_text(out, unit.value().text);
  } else {
    out.put(sheet.units.system == UnitSystem::si ? "kPa" : "psia");
  }
  out.put("</p>");
}

}  // namespace

void write_computed_case(TextOut& out, const CaseSheet& sheet, const CasePictures& pictures) {
  const Utf8Text project(job.project_id);
  const Utf8Text pipeline(job.pipeline_id);
  const Utf8Text fluid(job.fluid_id);
  write_heading(out, sheet, {project.view(), pipeline.view(), fluid.view()});
  const UnitSystem system = sheet.units.system;
  if (!sheet.solved_for.empty()) write_solved(out, sheet);
  const PassOutcome outcome = outcome_of(job, system);
  out.put("<div class=\"tables\"><div>");
  write_used_inputs(out, sheet);
  out.put("</div><div>");
  write_check_paragraph(out, outcome);
  write_results(out, outcome, system);
  write_verdicts(out, outcome, system);
  out.put("</div></div><div class=\"pictures\"><figure>");
  write_curve_picture(out, pictures.curve, curve_units(sheet.units));
  out.put("<figcaption>System curve</figcaption></figure><figure>");
  write_size_chart(out, pictures.sizes, pictures.limits, job.nominal_pipe_size_in, system);
  out.put("<figcaption>Size chart</figcaption></figure></div></section>\n");
}

void write_refused_case(TextOut& out, const CaseSheet& sheet, std::string_view reason) {
  const auto given = [&](std::string_view name) {
    return sheet.cells[static_cast<std::size_t>(input_column_named(name) - input_columns().data())];
  };
  write_heading(out, sheet, {given("project"), given("pipeline"), given("fluid")});
  out.put("<p class=\"check refused\">Refused: ");
  write_html_text(out, reason);
  out.put("</p>");
  write_given_inputs(out, sheet);
  out.put("</section>\n");
}
