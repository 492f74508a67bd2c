#pragma once
// The cell of an input column in a case's output: the value the pass in the job variables used,
// in the units of its row, as every writer of a case's inputs shows it.
#include <optional>

#include "cases/case_columns.h"
#include "cases/case_units.h"
#include "cases/output_columns.h"
#include "formats/utf8_text.h"

// A default that a row fed back would read as stated: a case's row leaves it empty, the sheet
// shows it, marked as the default.
enum class StatedDefault { left_empty, shown };

class UsedInputCell {
 public:
  // A text as UTF-8, a choice by its name, a number or count as used; nothing for a value the
  // pass left not given. Under SI a manual pipe's rounded outside diameter is no DN.
  // Inline for counts, nearly half of a row's inputs.
  explicit UsedInputCell(const InputColumn& column, const CaseUnits& units = {},
                         StatedDefault stated_default = StatedDefault::left_empty) {
    if (column.kind == ColumnKind::count || column.kind == ColumnKind::batch_count) {
      value_ = {CellValue::Kind::number, static_cast<double>(count_of(column)), {}, false};
      return;
    }
    take_other(column, units, stated_default);
  }
  // The value may view the cell's own text, or the job's.
  UsedInputCell(const UsedInputCell&) = delete;
  UsedInputCell& operator=(const UsedInputCell&) = delete;

  const CellValue& value() const { return value_; }

 private:
  void take_other(const InputColumn& column, const CaseUnits& units, StatedDefault stated_default);

  std::optional<Utf8Text> text_;  // a text column's only
  CellValue value_;
};
