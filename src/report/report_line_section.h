#pragma once
// A line's section of a calculation sheet: under its title block and heading on every page, its
// segment table, its pressure profile
// with the elevation profile in a second panel on the same distance axis, with a pump its pump
// and system curves and its pump's block, and its checks; or the refusal of the whole line.
#include <array>
#include <optional>
#include <string>

#include "line/line_rows.h"
#include "line/line_system_curve.h"
#include "line/stored_line.h"
#include "report/report_pump_block.h"
#include "report/report_summary.h"
#include "report/report_title_block.h"

class LineSection final : public LineWriter {
 public:
  // Its pages under the title block of the fields its first segment gives, else those given and
  // the day; each line a row of the summary.
  LineSection(UnitSystem system, const TitleFields& given, std::string_view day,
              SheetSummary& summary)
      : system_(system), given_(given), day_(day), summary_(summary) {}

  void start(TextOut&, const TitleColumnsNamed&) override {}
  void begin_line(TextOut& out, std::string_view name, const CaseUnits& units,
                  std::optional<SolvedCells> solved) override;
  void segment(const SegmentAnswer& answer) override;
  void total(const LineMarch& march, std::string_view refusal) override;
  // The next line's plan and system curve, which its pumps' part is drawn from; both outlive
  // its section.
  void take_pumps(const LinePlan& plan, const LineSystemCurve& curve) {
    plan_ = &plan;
    curve_ = &curve;
  }

 private:
  struct Segment {
    bool computed = false;
    double distance_ft = 0;
    double nominal_size_in = 0;
    double inside_diameter_in = 0;
    double length_ft = 0;
    double transition_k = 0;
    double inlet_psia = 0;
    double density_lb_ft3 = 0;
    double velocity_fps = 0;
    double outlet_psia = 0;  // NaN when choked
    double elevation_change_ft = 0;
    std::string status;
    std::string check;  // the check line, or the refusal
  };

  void write_table(TextOut& out) const;
  void write_profiles(TextOut& out) const;
  void write_pumps(TextOut& out) const;
  void write_checks(TextOut& out, const LineMarch& march) const;

  UnitSystem system_;
  const TitleFields& given_;
  std::string_view day_;
  SheetSummary& summary_;
  TextOut* out_ = nullptr;
  long number_ = 0;
  std::string name_;
  std::string project_;
  std::string pipeline_;
  std::string fluid_;
  ByTitleColumn<std::string> titles_;  // the first segment's title cells
  std::string solved_;                 // the "Solved for ..." label, or empty
  std::array<Segment, most_segments> segments_{};
  int count_ = 0;
  const LinePlan* plan_ = nullptr;
  const LineSystemCurve* curve_ = nullptr;
  CaseUnits units_;
  CurveUnits flow_;  // the first segment's flow units
  std::array<PumpBlock, most_segments> pumps_{};
  int pump_count_ = 0;
};
