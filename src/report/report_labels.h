#pragma once
// The words a calculation sheet labels its figures with: an input by its field's label as a
// sentence ("Nominal pipe size"), a result by the group it belongs to and its own label.
#include <span>
#include <string>
#include <string_view>

#include "cases/case_columns.h"
#include "model/quantities.h"
#include "model/result_columns.h"

// A heading or an axis title with its unit: "head (ft)", "inlet (kPa)".
std::string titled(std::string_view words, std::string_view unit);
std::string titled(std::string_view words, Quantity quantity, UnitSystem system);

// The field's label without its leader dots, its unit in brackets and its colon, in sentence
// case ("Nominal pipe size"); a column of no field, or one whose label reads badly off the screen,
// its own words ("Pump efficiency").
std::string_view input_label(const InputColumn& column);

struct ResultLabel {
  ResultColumn column;
  std::string_view label;
};

struct ResultGroup {
  std::string_view name;
  std::span<const ResultLabel> rows;
};

// Hydraulics, losses, pressures and power; every result column but the check line once, and a
// last group of any column the others leave out.
std::span<const ResultGroup> result_groups();
