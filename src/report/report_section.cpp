#include "report/report_section.h"

#include <string>

#include "calculation_methods.h"
#include "cases/used_input_cell.h"
#include "characters.h"
#include "formats/utf8_text.h"
#include "model/check_rules.h"
#include "model/fitting_kinds.h"
#include "model/quantities.h"
#include "model/unit_choices.h"
#include "report/report_checks.h"
#include "report/report_cost_chart.h"
#include "report/report_curve_picture.h"
#include "report/report_html.h"
#include "report/report_input_marks.h"
#include "report/report_labels.h"

namespace {

constexpr double inches_per_ft = 12;

// How a number shows: as a case gave it, as a whole number, or at four significant digits.
struct Shown {
  std::string_view given;
  bool whole = false;
};

// A number as shown, its full digits in its data-value and its tooltip.
void put_number_cell(TextOut& out, double value, Shown shown = {}) {
  out.put("<td class=\"num\" data-value=\"");
  out.put_number(value);
  out.put("\" title=\"");
  out.put_number(value);
  out.put("\">");
  if (!shown.given.empty()) {
    write_html_text(out, shown.given);
  } else if (shown.whole) {
    out.put_number(value);
  } else {
    write_significant(out, value);
  }
  out.put("</td>");
}

void put_cell_value(TextOut& out, const CellValue& value, Shown shown = {}) {
  switch (value.kind) {
    case CellValue::Kind::number:
      put_number_cell(out, value.number, shown);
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

void put_label_cell(TextOut& out, std::string_view column, std::string_view label) {
  out.put("<tr data-column=\"");
  out.put(column);
  out.put("\"><th>");
  write_html_text(out, label);
  out.put("</th>");
}

void put_text_cell(TextOut& out, std::string_view text) {
  out.put("<td>");
  write_html_text(out, text);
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
                 std::string_view headings) {
  out.put("<table class=\"");
  out.put(css_class);
  out.put("\"><caption>");
  out.put(caption);
  out.put("</caption><thead><tr>");
  out.put(headings);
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

// The fittings table lists the counts; the design basis the rest.
bool is_fitting_count(const InputColumn& column) {
  for (const FittingKind& kind : fitting_kinds)
    if (kind.count != nullptr && kind.column_name == column.note.name) return true;
  return false;
}

// The unit of an input from its quantity; none for a count, a word or a figure whose unit
// another input names.
std::string unit_shown(const InputColumn& column, UnitSystem system) {
  return column.note.quantity == Quantity::none ? std::string()
                                                : unit_text(column.note.quantity, system);
}

// A value given as it was given, a count as a whole number, any other to four significant digits.
Shown shown_input(const InputColumn& column, const InputMark& mark, std::string_view cell) {
  // A count and a schedule's number are whole: schedule 40 is no measure of four digits.
  return {mark.source == InputSource::given ? cell : std::string_view(),
          column.kind == ColumnKind::count || column.kind == ColumnKind::schedule};
}

// A record's row holds the values its pass used: nothing in it is a default. A value the case
// gave shows as it was given.
void write_design_basis(TextOut& out, const CaseSheet& sheet) {
  const bool with_marks = sheet.time.empty();
  start_table(out, "inputs", "Design basis",
              with_marks ? "<th>input</th><th>value</th><th>unit</th><th>from</th>"
                         : "<th>input</th><th>value</th><th>unit</th>");
  for (const InputColumn& column : input_columns()) {
    if (is_fitting_count(column) || unused_case_only_fitting(column)) continue;
    put_label_cell(out, name_of(column.note, sheet.units.system), input_label(column));
    const InputMark mark = input_mark(column, sheet.cells, sheet.units);
    // The cell's text lives in the used cell.
    const UsedInputCell used(column, sheet.units, StatedDefault::shown);
    put_cell_value(out, used.value(), shown_input(column, mark, sheet.cells[index_of(column)]));
    put_text_cell(out, unit_shown(column, sheet.units.system));
    if (with_marks) put_mark(out, mark);
    out.put("</tr>");
  }
  end_table(out);
}

// Each kind the line has, its K at the pass's flow and its equivalent length L = K D / f
// (Crane TP-410), D the inside diameter in ft.
void write_fittings(TextOut& out, const CaseSheet& sheet) {
  const UnitSystem system = sheet.units.system;
  constexpr std::string_view method_names[] = {"Crane K (TP-410)", "Hooper's 2-K", "Darby's 3-K"};
  const std::string caption =
      "Fittings, " + std::string(method_names[static_cast<int>(job.fittings_method)]);
  std::string headings = "<th>fitting</th><th>count</th><th>K each</th><th>K total</th><th>";
  headings += "equivalent length, " + unit_text(Quantity::length, system) + "</th>";
  start_table(out, "fittings", caption, headings);
  const double ft_per_k = job.pipe_inside_diameter_in / inches_per_ft / job.friction_factor;
  bool any = false;
  for (const FittingKind& kind : fitting_kinds) {
    const int count = fitting_count(kind, job);
    // The control valve is one valve when its Cv is given.
    if (count == 0 || (kind.count == nullptr && job.control_valve_cv <= 0)) continue;
    any = true;
    const InputColumn& column = *input_column_named(kind.column_name);
    put_label_cell(out, name_of(column.note, system), input_label(column));
    put_number_cell(out, count, {{}, true});
    const double k = fitting_k(kind, job);
    put_number_cell(out, k);
    put_number_cell(out, k * count);
    put_number_cell(out, in_system(Quantity::length, k * count * ft_per_k, system));
    out.put("</tr>");
  }
  if (!any) out.put("<tr><td colspan=\"5\">No valves or fittings.</td></tr>");
  end_table(out);
}

void write_results(TextOut& out, const PassOutcome& outcome, UnitSystem system) {
  start_table(out, "results", "Results", "<th>result</th><th>value</th><th>unit</th>");
  for (const ResultGroup& group : result_groups()) {
    if (group.rows.empty()) continue;
    out.put("<tr class=\"group\"><th colspan=\"3\">");
    out.put(group.name);
    out.put("</th></tr>");
    for (const ResultLabel& row : group.rows) {
      const OutputColumn& column = result_column(row.column);
      put_label_cell(out, name_in(column, system), row.label);
      put_cell_value(out, value_in(column, outcome, system));
      put_text_cell(out, column.quantity == Quantity::none ? std::string()
                                                           : unit_text(column.quantity, system));
      out.put("</tr>");
    }
  }
  end_table(out);
}

// The line of the first check that applies, as the case's status.
void write_status(TextOut& out, const PassOutcome& outcome) {
  const CheckLevel level = level_of(outcome.checks.line);
  out.put("<p class=\"check ");
  out.put(status_class(level));
  out.put("\"><b>");
  out.put(status_word(level));
  out.put(".</b> ");
  if (outcome.check_line.empty()) {
    out.put("Every check passes.");
  } else {
    write_html_text(out, Utf8Text(outcome.check_line).view());
  }
  out.put("</p>");
}

// The texts of the heading: as the pass stored them, or as given for a refused case.
struct HeadingTexts {
  std::string_view project;
  std::string_view pipeline;
  std::string_view fluid;
};

// Under its title block and heading on every page the case takes.
void start_case(TextOut& out, const CaseSheet& sheet, const HeadingTexts& texts) {
  const std::string id = "case-" + std::to_string(sheet.number);
  start_titled_section(out, "case", id,
                       {texts.project, texts.pipeline, texts.fluid, true, sheet.fields});
  out.put("<h2>Case ");
  out.put_number(static_cast<double>(sheet.number));
  write_heading_pipeline(out, texts.pipeline);
  if (!sheet.time.empty()) {
    out.put(" <span class=\"time\">recorded ");
    write_html_text(out, sheet.time);
    out.put("</span>");
  }
  out.put("</h2>");
  start_titled_content(out);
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

CurveUnits flow_of_row(const CaseUnits& units) {
  if (units.system == UnitSystem::si && units.si_flow != nullptr)
    return {units.si_flow->name, units.si_flow->si_per_us, UnitSystem::si};
  const UnitChoice* choice = choice_of(flow_unit_choices, job.flow_units);
  return {choice == nullptr ? std::string_view() : choice->name, 1, units.system};
}

void write_computed_case(TextOut& out, const CaseSheet& sheet, const CasePictures& pictures) {
  const Utf8Text project(job.project_id);
  const Utf8Text pipeline(job.pipeline_id);
  const Utf8Text fluid(job.fluid_id);
  start_case(out, sheet, {project.view(), pipeline.view(), fluid.view()});
  const UnitSystem system = sheet.units.system;
  if (!sheet.solved_for.empty()) write_solved(out, sheet);
  const PassOutcome outcome = outcome_of(job, system);
  write_status(out, outcome);
  out.put("<div class=\"tables\"><div>");
  write_design_basis(out, sheet);
  write_fittings(out, sheet);
  out.put("</div><div>");
  write_results(out, outcome, system);
  write_check_list(out, {outcome.pass, outcome.figures, outcome.checks}, system);
  out.put("</div></div><div class=\"pictures\"><figure>");
  write_curve_picture(out, pictures.curve, flow_of_row(sheet.units));
  out.put("<figcaption>System curve</figcaption></figure><figure>");
  write_size_chart(out, pictures.sizes, pictures.limits, job.nominal_pipe_size_in, system);
  out.put("<figcaption>Size chart</figcaption></figure>");
  if (pictures.limits.economics.asked) {
    out.put("<figure>");
    write_cost_chart(out, pictures.sizes, system);
    out.put("<figcaption>Cost chart</figcaption></figure>");
  }
  out.put("</div>");
  end_titled_section(out);
}

void write_refused_case(TextOut& out, const CaseSheet& sheet, std::string_view reason) {
  const auto given = [&](std::string_view name) {
    return sheet.cells[index_of(*input_column_named(name))];
  };
  start_case(out, sheet, {given("project"), given("pipeline"), given("fluid")});
  out.put("<p class=\"check refused\">Refused: ");
  write_html_text(out, reason);
  out.put("</p>");
  start_table(out, "inputs", "Inputs as given", "<th>input</th><th>value</th><th>unit</th>");
  for (const InputColumn& column : input_columns()) {
    if (is_case_only_fitting(column) && is_all_blank(sheet.cells[index_of(column)])) continue;
    put_label_cell(out, name_of(column.note, sheet.units.system), input_label(column));
    put_text_cell(out, sheet.cells[index_of(column)]);
    put_text_cell(out, unit_shown(column, sheet.units.system));
    out.put("</tr>");
  }
  end_table(out);
  end_titled_section(out);
}
