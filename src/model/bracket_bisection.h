#pragma once
// Bisection on a bracket whose one end meets a condition and whose other end does not: each step
// keeps that so, and the answer is the end that meets it, never one that does not. Where the
// condition is monotone between the ends the answer is the one edge within the precision; where
// it steps, an edge of some step.
#include <cmath>

struct Bracket {
  double meets;  // a value that meets the condition
  double fails;  // one that does not
};

// Halves the bracket until its width is at most relative_width of its larger end. meets(x) is
// called only between the ends.
template <typename Meets>
Bracket bisect(Bracket bracket, Meets meets, double relative_width, int most_steps = 200) {
  for (int step = 0; step < most_steps; ++step) {
    const double width = std::fabs(bracket.fails - bracket.meets);
    const double scale = std::fmax(std::fabs(bracket.meets), std::fabs(bracket.fails));
    if (width <= relative_width * scale) break;
    const double middle = bracket.meets + (bracket.fails - bracket.meets) / 2;
    if (middle == bracket.meets || middle == bracket.fails) break;
    if (meets(middle)) {
      bracket.meets = middle;
    } else {
      bracket.fails = middle;
    }
  }
  return bracket;
}
