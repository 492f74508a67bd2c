// The row plan's cells: every column in order under its own key in either system and format, a
// value left not given as an empty cell, and each number in the unit of its key.
#include "cases/row_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/case_columns.h"
#include "support/batch_in_memory.h"

namespace {

const std::string water = "nominal_size_in,length_ft,fluid_type,flow,flow_units\n2,1000,1,100,1\n";
const std::string water_si =
    "nominal_size_dn,length_m,fluid_type,flow,flow_units\n50,304.8,1,22.712470704,m3/h\n";

// The keys of a JSON Lines row, in their order, and each key's raw value.
std::vector<std::pair<std::string, std::string>> keys_and_values(const std::string& line) {
  std::vector<std::pair<std::string, std::string>> cells;
  std::size_t at = 1;  // after '{'
  while (at < line.size() && line[at] == '"') {
    const std::size_t key_end = line.find("\":", at + 1);
    std::string key = line.substr(at + 1, key_end - at - 1);
    std::size_t value_end = key_end + 2;
    if (line[value_end] == '"') {
      value_end = line.find('"', value_end + 1) + 1;
    } else {
      value_end = line.find_first_of(",}", value_end);
    }
    cells.emplace_back(std::move(key), line.substr(key_end + 2, value_end - key_end - 2));
    at = value_end + 1;
  }
  return cells;
}

TEST(RowPlan, EachCellHasItsColumnsKeyInOrderInEitherSystem) {
  for (const auto& [csv, system] : {std::pair{water, UnitSystem::us}, {water_si, UnitSystem::si}}) {
    const BatchOutcome json = run_batch_on(csv, BatchFormat::jsonl, BatchHeader::written, system);
    const BatchOutcome header = run_batch_on(csv, BatchFormat::csv, BatchHeader::written, system);
    const auto cells = keys_and_values(json.out);
    std::string keys;
    for (const auto& [key, value] : cells) keys += (keys.empty() ? "" : ",") + key;
    EXPECT_EQ(keys + "\n", header.out.substr(0, header.out.find('\n') + 1));
    std::size_t column = 0;
    for (const InputColumn& input : input_columns())
      EXPECT_EQ(cells.at(column++).first, name_of(input.note, system));
    EXPECT_EQ(cells.back().first, "message");
  }
}

TEST(RowPlan, NotGivenIsEmptyAndNumbersAreInTheUnitsOfTheirKeys) {
  const auto us = keys_and_values(run_batch_on(water, BatchFormat::jsonl).out);
  const auto si = keys_and_values(
      run_batch_on(water_si, BatchFormat::jsonl, BatchHeader::written, UnitSystem::si).out);
  const auto value_of = [](const auto& cells, const std::string& key) {
    for (const auto& [k, v] : cells)
      if (k == key) return v;
    return std::string("(no key)");
  };
  EXPECT_EQ(value_of(us, "pump_efficiency"), "null");
  EXPECT_EQ(value_of(us, "brake_horsepower"), "null");
  EXPECT_EQ(value_of(us, "length_ft"), "1000");
  EXPECT_EQ(value_of(si, "length_m"), "304.8");
  EXPECT_EQ(value_of(us, "nominal_size_in"), "2");
  EXPECT_EQ(value_of(si, "nominal_size_dn"), "50");
  EXPECT_EQ(value_of(us, "fluid_type"), "\"liquid\"");
  EXPECT_EQ(value_of(si, "flow_units"), "\"m3/h\"");
  EXPECT_EQ(value_of(us, "status"), "\"ok\"");
  // 100 GPM through 1000 ft of 2-inch schedule 40 is 22.712470704 m3/h through 304.8 m of DN 50:
  // the same line, its loss in either unit.
  EXPECT_NEAR(
      std::stod(value_of(si, "pressure_loss_kpa")) / std::stod(value_of(us, "pressure_loss_psi")),
      6.894757, 0.02);
}

}  // namespace
