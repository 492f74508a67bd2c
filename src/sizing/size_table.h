#pragma once
// A sizing run's answers as a table to read: per case a heading line (pipeline, fluid, flow and
// units), then one line per size in aligned columns under their names and units, the smallest
// size that meets the limits marked, or a line that says none does.
#include <array>
#include <string>
#include <vector>

#include "sizing/size_answer.h"

constexpr std::size_t size_table_column_count = 13;

class SizeTable final : public SizeWriter {
 public:
  // The figures, their units and the sizes in those of the system: DN with NPS beside under SI.
  explicit SizeTable(UnitSystem system) : system_(system) {}
  void start(TextOut&) override {}
  // Gathers the case's lines, since the columns' widths depend on all of them.
  void answer(const SizeAnswer& answer, TextOut& out) override;
  void end_case(TextOut& out) override;

 private:
  struct Line {
    std::array<std::string, size_table_column_count> cells;
    std::string note;  // after the columns: the mark of the smallest size or a refusal
  };

  std::string heading_;
  std::string case_refusal_;
  std::vector<Line> lines_;
  bool any_meets_ = false;
  bool first_case_ = true;
  UnitSystem system_;
};
