// The output cell of each kind of input column, straight from the job variables: a number in the
// unit of its row, a value not given left empty, a choice by its name, a text as UTF-8.
#include "cases/used_input_cell.h"

#include <gtest/gtest.h>

#include <string>

#include "cases/row_writer.h"
#include "job.h"
#include "model/unit_choices.h"

namespace {

std::string shown(const CellValue& value) {
  switch (value.kind) {
    case CellValue::Kind::number:
      return std::to_string(value.number);
    case CellValue::Kind::text: {
      std::string quoted(1, '\'');
      quoted.append(value.text);
      quoted.push_back('\'');
      return quoted;
    }
    case CellValue::Kind::nothing:
      break;
  }
  return "nothing";
}

TEST(UsedInputCell, EachKindInTheUnitsOfItsRow) {
  job = JobVariables{};
  job.straight_length_ft = 1000;
  job.nominal_pipe_size_in = 2;
  job.fluid_type = gas_fluid;
  job.pipe_schedule = 80;
  job.pipeline_id = "LINE \x9A";  // code page 437's U with diaeresis
  const CaseUnits si{UnitSystem::si, nullptr};
  const struct {
    const char* column;
    CaseUnits units;
    const char* cell;
  } cases[] = {
      {"length_ft", {}, "1000.000000"},    {"length_ft", si, "304.800000"},       // 1000 x 0.3048 m
      {"nominal_size_in", {}, "2.000000"}, {"nominal_size_in", si, "50.000000"},  // NPS 2 is DN 50
      {"schedule", {}, "80.000000"},       {"fluid_type", {}, "'gas'"},
      {"pump_efficiency", {}, "nothing"},  // 0: not given
      {"pipeline", {}, "'LINE \xC3\x9C'"},
  };
  for (const auto& c : cases) {
    const InputColumn* column = input_column_named(c.column);
    ASSERT_NE(column, nullptr) << c.column;
    EXPECT_EQ(shown(UsedInputCell(*column, c.units).value()), c.cell)
        << c.column << (c.units.system == UnitSystem::si ? " under SI" : "");
  }
  // A manual pipe's outside diameter stands in for its nominal size: under SI it is no DN.
  job.nominal_size_is_outside_diameter = true;
  job.nominal_pipe_size_in = 4.5;
  EXPECT_EQ(shown(UsedInputCell(*input_column_named("nominal_size_in"), si).value()), "nothing");
  EXPECT_EQ(shown(UsedInputCell(*input_column_named("nominal_size_in")).value()), "4.500000");
  job = JobVariables{};
}

// A text is written as it is only when neither format quotes nor escapes any of it.
TEST(UsedInputCell, ATextIsQuotedAndEscapedAsItsFormatNeeds) {
  const struct {
    const char* pipeline;
    const char* csv;
    const char* json;
  } cases[] = {
      {"CW-101", "CW-101", R"("CW-101")"},
      {"A,B", R"("A,B")", R"("A,B")"},
      {"6\" LINE", R"("6"" LINE")", R"("6\" LINE")"},
      {"C:\\X", R"(C:\X)", R"("C:\\X")"},
      {"", "", "null"},
  };
  for (const auto& c : cases) {
    job = JobVariables{};
    job.pipeline_id = c.pipeline;
    for (const BatchFormat format : {BatchFormat::csv, BatchFormat::jsonl}) {
      char storage[64];
      TextOut out(storage);
      RowWriter row(out, format);
      row.input(*input_column_named("pipeline"));
      row.finish();
      const std::string expected = format == BatchFormat::csv
                                       ? std::string(c.csv)
                                       : R"({"pipeline":)" + std::string(c.json) + "}";
      EXPECT_EQ(out.text(), expected + '\n') << c.pipeline;
    }
  }
  job = JobVariables{};
}

}  // namespace
