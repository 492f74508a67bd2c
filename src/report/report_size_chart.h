#pragma once
// The size chart of a case: the loss per 100 ft that the limit judges (for gas and steam the
// isothermal friction loss) and the velocity at every size that `kalvor size`
// tries for it, against the limits, with the case's own size and the smallest that meets them.
#include <array>

#include "formats/text_out.h"
#include "model/line_economics.h"
#include "model/pipe_sizes.h"
#include "report/report_chart.h"
#include "sizing/size_answer.h"
#include "sizing/size_options.h"

// One size's figures, as its sizing row gives them.
struct SizedPipe {
  double nominal_size_in = 0;
  bool computed = false;           // false for a size refused
  bool has_loss = false;           // a choked gas line has no isothermal friction loss
  double loss_per_100_ft_psi = 0;  // as the limit judges it: for gas and steam the isothermal one
  bool has_velocity = false;       // a choked gas line has no outlet velocity
  double velocity_fps = 0;         // for gas and steam at the outlet, as the limit judges it
  bool meets_limits = false;
  bool smallest_meeting = false;
  bool has_costs = false;  // an economic sizing's size that is costed
  AnnualCosts costs;
  bool least_cost = false;
};

struct SizeChart {
  std::array<SizedPipe, most_pipe_sizes> sizes{};
  int count = 0;
  bool compressible = false;
  bool case_refused = false;
  bool economic = false;  // the sizes have costs, or say why not
};

// The sizing run's answers of one case, gathered for its chart.
class SizeChartAnswers final : public SizeWriter {
 public:
  void start(TextOut&, const TitleColumnsNamed&) override {}
  void answer(const SizeAnswer& answer, TextOut& out) override;
  // Marks the size that costs least.
  void end_case(TextOut&) override;

  const SizeChart& chart() const { return chart_; }

 private:
  SizeChart chart_;
  LeastCost least_cost_;
};

// The size axis the size chart and the cost chart share, and the place of a size along it.
inline constexpr double size_axis_left_px = 52;
inline constexpr double size_axis_right_px = 296;
double size_chart_x(const SizeChart& chart, int index);
// The sizes under a plot whose bottom is at axis_y, turned, in the units of the system: DN under
// SI.
void write_size_ticks(SvgPicture& picture, const SizeChart& chart, double axis_y,
                      UnitSystem system);

// own_size_in: the case's own nominal size, marked where it is one of the chart's. The figures,
// the limits and the sizes are shown in the units of the system: DN under SI.
void write_size_chart(TextOut& out, const SizeChart& chart, const SizeOptions& limits,
                      double own_size_in, UnitSystem system = UnitSystem::us);
