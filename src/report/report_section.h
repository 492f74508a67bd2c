#pragma once
// One case's section of a calculation sheet: its title block and heading on every page, the design
// basis as the pass used it, the fittings, the results by group, every check that judges the case
// and the pictures; or, for a refused case, the inputs as given and the refusal.
#include <string_view>

#include "cases/case_file.h"
#include "cases/case_units.h"
#include "cases/output_columns.h"
#include "formats/text_out.h"
#include "report/report_curve_picture.h"
#include "report/report_size_chart.h"
#include "report/report_system_curve.h"
#include "report/report_title_block.h"

struct CaseSheet {
  long number;  // 1-based
  const CellsByColumn& cells;
  std::string_view time;     // a record row's; empty for a case row
  const CaseUnits& units;    // of the case's row, which the sheet's columns and pictures are in
  const TitleTexts& fields;  // of the title block
  std::string_view solved_for = {};  // a solved case's quantity, flow or inlet_pressure
  double solved_value = 0;
};

// The pictures of a computed case.
struct CasePictures {
  const SystemCurve& curve;
  const SizeChart& sizes;
  const SizeOptions& limits;
};

// The flow's unit in the case's row and its factor from the job's flow, for a case whose pass
// stands in the job variables.
CurveUnits flow_of_row(const CaseUnits& units);

// A case whose results stand in the job variables.
void write_computed_case(TextOut& out, const CaseSheet& sheet, const CasePictures& pictures);
void write_refused_case(TextOut& out, const CaseSheet& sheet, std::string_view reason);
