#pragma once
// A sizing run's answers as a table to read: per case a heading line (pipeline, fluid, flow and
// units), then one line per size in aligned columns under their names and units, the smallest
// size that meets the limits marked, or a line that says none does; an economic sizing's costs
// too.
#include <array>
#include <string>
#include <vector>

#include "sizing/size_answer.h"

// The economic sizing's four cost columns come last.
constexpr std::size_t size_table_column_count = 17;
constexpr std::size_t economic_table_column_count = 4;

class SizeTable final : public SizeWriter {
 public:
  // The figures, their units and the sizes in those of the system: DN with NPS beside under SI.
  // An economic sizing adds the costs, marks the size that costs least and ends each case with the
  // screening estimate of the optimum diameter.
  SizeTable(UnitSystem system, bool economic = false) : system_(system), economic_(economic) {}
  void start(TextOut&, const TitleColumnsNamed&) override {}
  // Gathers the case's lines, since the columns' widths depend on all of them.
  void answer(const SizeAnswer& answer, TextOut& out) override;
  void end_case(TextOut& out) override;

 private:
  struct Line {
    std::array<std::string, size_table_column_count> cells;
    std::string note;  // after the columns: a refusal, or why a size has no costs
    bool smallest_meeting = false;
  };

  std::size_t column_count() const {
    return economic_ ? size_table_column_count
                     : size_table_column_count - economic_table_column_count;
  }
  // The marks of the smallest size that meets the limits and of the least cost, else its note.
  std::string_view note_of(std::size_t index) const;

  std::string heading_;
  std::string case_refusal_;
  std::vector<Line> lines_;
  bool any_meets_ = false;
  bool first_case_ = true;
  std::string rule_of_thumb_;
  LeastCost least_cost_;
  UnitSystem system_;
  bool economic_;
};
