#pragma once
// The yearly costs of one size of an economic sizing, and the choice of the size that costs least.
#include <string_view>

#include "model/line_economics.h"
#include "model/result_columns.h"
#include "sizing/size_options.h"

// Why a size has no costs.
enum class CostGap {
  none,
  not_priced,
  choked,
  steam,
  out_of_range,  // a cost that is not finite, as of an efficiency of 1e-320
};

struct SizeEconomics {
  CostGap gap = CostGap::none;  // none: the costs stand
  AnnualCosts costs;            // to the cent
};

// The size's costs from its pass (whose variables stand in the job) and the options' prices. A
// liquid pays for the power of its friction and static head, a gas for the isothermal compression
// that restores its outlet pressure, each at the row's pump efficiency or the options'.
SizeEconomics size_economics(const PassOutcome& outcome, double size_in, std::string_view schedule,
                             const EconomicOptions& options);

// The installed cost per ft of a size in a schedule, named as a cell names it: the cost file's row
// of that schedule, else its row of every schedule, else the power law; a negative value when the
// file prices neither.
double installed_cost_per_ft(const EconomicOptions& options, double size_in,
                             std::string_view schedule);

// What the message cell of an uncosted size says; empty when it is costed.
std::string_view cost_gap_text(CostGap gap);

// The size of a case with the least total yearly cost among those that meet the limits and have
// costs; the first, the smallest, of equal ones.
class LeastCost {
 public:
  void offer(int index, const SizeEconomics& economics, bool meets_limits);
  int index() const { return index_; }  // -1 when none
  void reset() { *this = LeastCost(); }

 private:
  int index_ = -1;
  double total_ = 0;
};
