#pragma once
// A run of lines as CSV or JSON Lines: per segment the line's columns in front of the case's, then
// the line's total row. The output is a case file of the same lines: its later segments leave
// the cells they inherit empty, and a line's run skips the total rows. The title columns the
// case file names follow the fluid, given on the first segment as the whole line's.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cases/row_format.h"
#include "cases/row_plan.h"
#include "line/line_march.h"

// The cells of a solved case, after the line's columns.
struct SolvedCells {
  std::string_view quantity;  // flow or inlet_pressure
  double value = 0;           // in the row's flow units, or the pressure in the row's system
};

// A flow the job takes in the unit of the row that gave it.
double flow_in_row_units(double job_flow, const CaseUnits& units);

// Which columns go in front of the case's.
struct LineLayout {
  bool line_columns = true;
  bool solved_columns = false;
  bool total_rows = true;
};

// What a run of lines writes: a heading, then per line its segments and its total.
class LineWriter : public SegmentSink {
 public:
  virtual ~LineWriter() = default;
  // Before the first line, with the title columns the case file names.
  virtual void start(TextOut& out, const TitleColumnsNamed& titles) = 0;
  // The next line's name, its rows' units and its solution, before its segments.
  virtual void begin_line(TextOut& out, std::string_view name, const CaseUnits& units,
                          std::optional<SolvedCells> solved) = 0;
  // The total: the march's figures, or the line's refusal when it is not empty.
  virtual void total(const LineMarch& march, std::string_view refusal) = 0;
};

// The line's and the solved case's columns of a layout, in front of the case's.
class LeadingNames {
 public:
  LeadingNames(UnitSystem system, LineLayout layout);
  std::span<const std::string_view> names() const { return {names_.data(), count_}; }

 private:
  std::array<std::string_view, segment_columns.size() + 2> names_{};
  std::size_t count_ = 0;
};

class LineRows final : public LineWriter {
 public:
  LineRows(BatchFormat format, UnitSystem system, LineLayout layout);

  void start(TextOut& out, const TitleColumnsNamed& titles) override;
  void begin_line(TextOut& out, std::string_view name, const CaseUnits& units,
                  std::optional<SolvedCells> solved) override;
  void segment(const SegmentAnswer& answer) override;
  void total(const LineMarch& march, std::string_view refusal) override;

 private:
  // The leading cells' values of a row: a segment's figures, its input cells from its row when
  // it has one, a total's pump head and operating flow.
  std::span<const CellValue> line_cells(std::string_view segment, const SegmentAnswer& figures,
                                        const CaseRow* row, double operating_flow);

  BatchFormat format_;
  UnitSystem system_;
  LineLayout layout_;
  TextOut* out_ = nullptr;
  std::string_view name_;
  CaseUnits units_;
  std::optional<SolvedCells> solved_;
  Text worst_check_;  // the check line of the worst segment so far
  LeadingNames leading_;
  TitleColumnsNamed titles_{};
  // Once the case file names its columns:
  std::optional<RowPlan> first_;  // the first segment's row
  std::optional<RowPlan> later_;  // a later segment's, its inherited and title cells empty
  std::array<CellValue, segment_columns.size() + 2> cells_{};
  std::string segment_text_;
};
