#pragma once
// A sizing run's answers as CSV or JSON Lines rows: the columns of size_columns(), each cell it
// shares with a batch row written as the batch row of that size writes it. An economic sizing
// holds a case's rows until its last size tells which costs least.
#include <array>
#include <optional>
#include <vector>

#include "cases/row_format.h"
#include "model/pipe_sizes.h"
#include "sizing/size_answer.h"

class SizeRows final : public SizeWriter {
 public:
  SizeRows(BatchFormat format, UnitSystem system, bool economic = false);

  // The CSV header; JSON Lines have none. The title columns named are echoed.
  void start(TextOut& out, const TitleColumnsNamed& titles) override;
  void answer(const SizeAnswer& answer, TextOut& out) override;
  void end_case(TextOut& out) override;

 private:
  BatchFormat format_;
  UnitSystem system_;
  bool economic_;
  TitleColumnsNamed titles_{};
  // An economic sizing's rows of the case, each but its least_cost cell and its end.
  std::vector<char> held_storage_;
  std::optional<TextOut> held_;
  std::array<std::size_t, most_pipe_sizes> row_ends_{};
  int rows_held_ = 0;
  bool no_choice_ = false;  // the least_cost cells stay empty
  LeastCost least_cost_;
};
