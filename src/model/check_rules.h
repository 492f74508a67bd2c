#pragma once
// The lines of the checks, each described once: its level, the test that makes it apply and its
// text with the figures it shows. The first rule that applies is the results screen's row-24 line
// and the case outputs' check column; adding a line is adding its rule.
#include <array>
#include <span>
#include <string_view>

#include "job.h"
#include "model/checks.h"
#include "model/quantities.h"
#include "model/results_figures.h"

// What a rule reads.
struct CheckSubject {
  const JobVariables& pass;
  const ResultsFigures& figures;
  const CheckResults& checks;
};

// A figure of a line: its value in the US unit of its quantity, written through a numeric
// template without blanks ("###" gives ">999" for a value it cannot hold), its unit after it.
// With significant digits the template only sets the figure's width: the decimals are those of
// the digits, fewer where the width has no room ("######" and 3 digits: "0.0150", "62.4").
struct CheckFigure {
  double (*value)(const CheckSubject& subject);
  Quantity quantity;  // none: a bare number
  std::string_view numeric_template;
  bool drops_trailing_zeros;  // a limit: "15", "4.57"
  int significant_digits = 0;
};

// Every line, at its widest figures, fits row 24.
constexpr int check_line_width = 80;

// The lines' pressures and velocities: one decimal, up to 99999.9.
inline constexpr std::string_view one_decimal_figure = "#####.#";

struct CheckRule {
  CheckLine line;
  CheckLevel level;
  bool (*applies)(const CheckSubject& subject);
  std::string_view text;  // after the level's prefix; each '@' is the next figure
  std::array<CheckFigure, 2> figures;
};

// In the order they are tried.
std::span<const CheckRule> check_rules();
// The rule of a line other than CheckLine::none.
const CheckRule& rule_of(CheckLine line);
// "WARNING", "CAUTION": the line's first word, before ": ".
std::string_view prefix_of(CheckLevel level);
