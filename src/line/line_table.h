#pragma once
// A run of lines as a table to read: per line a heading, then one line per segment in aligned
// columns under their names and units, the total, and the check of its worst segment. A line with
// a pump shows its pump's head and NPSH in place of its pipes' lengths, bores and density, within
// 80 columns, and its operating flow in the heading.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "line/line_rows.h"

// Every column a line's table can show; a line shows those of its kind.
inline constexpr std::size_t line_table_column_count = 14;

class LineTable final : public LineWriter {
 public:
  explicit LineTable(UnitSystem system) : system_(system) {}

  void start(TextOut&, const TitleColumnsNamed&) override {}
  void begin_line(TextOut& out, std::string_view name, const CaseUnits& units,
                  std::optional<SolvedCells> solved) override;
  void segment(const SegmentAnswer& answer) override;
  void total(const LineMarch& march, std::string_view refusal) override;

 private:
  struct Line {
    std::array<std::string, line_table_column_count> cells;
    std::string note;  // after the columns: a refusal
  };

  std::string solved_heading() const;
  std::string operating_heading(const LineMarch& march) const;

  UnitSystem system_;
  TextOut* out_ = nullptr;
  std::string heading_;
  std::optional<SolvedCells> solved_;
  std::string flow_unit_;   // the first segment's
  CaseUnits answer_units_;  // of the line's rows
  std::vector<Line> lines_;
  std::string worst_check_;
  bool pumped_ = false;  // a segment has a pump's figures
  bool first_line_ = true;
};

// The writer of a format: a table, or rows of CSV or JSON Lines.
std::unique_ptr<LineWriter> line_writer(LineFormat format, UnitSystem system, LineLayout layout);
