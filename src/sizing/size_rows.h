#pragma once
// A sizing run's answers as CSV or JSON Lines rows: the columns of size_columns(), each cell it
// shares with a batch row written as the batch row of that size writes it.
#include "cases/row_format.h"
#include "sizing/size_answer.h"

class SizeRows final : public SizeWriter {
 public:
  SizeRows(BatchFormat format, UnitSystem system) : format_(format), system_(system) {}

  // The CSV header; JSON Lines have none.
  void start(TextOut& out) override;
  void answer(const SizeAnswer& answer, TextOut& out) override;
  void end_case(TextOut&) override {}

 private:
  BatchFormat format_;
  UnitSystem system_;
};
