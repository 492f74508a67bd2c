#pragma once
// The economics of a line's size: the yearly cost of owning the pipe and of the energy that drives
// the flow through it, as the design texts screen sizes (Peters, Timmerhaus and West, Plant Design
// and Economics for Chemical Engineers; Darby, Chemical Engineering Fluid Mechanics). Costs are in
// whatever currency the prices are given in.

// The capital recovery factor, the share of a first cost paid back each year: i (1 + i)^n /
// ((1 + i)^n - 1) at yearly rate i (a fraction) over n years, and 1/n at a rate of 0.
double capital_recovery_factor(double rate, double years);

// The installed cost per length of a power-law cost model: a * d^b, d the nominal size (in, or
// DN in mm) and a the cost per length of a size of 1.
double power_law_cost_per_length(double a, double b, double size);

// The power that drives a liquid through the line, friction and static head, at the motor, kW:
// w [lb/s] * H [ft] gives ft lbf/s, over both efficiencies; a line that runs downhill needs none.
double liquid_pumping_power_kw(double mass_flow_lb_s, double total_head_ft, double pump_efficiency,
                               double motor_efficiency);

// The isothermal compression power that restores a gas's loss, at the motor, kW:
// w [lb/s] * 144 in2/ft2 * P1 [psia] / rho1 [lb/ft3] * ln(P1 / P_out) gives ft lbf/s, over both
// efficiencies; none when the outlet is at or above the inlet.
double gas_compression_power_kw(double mass_flow_lb_s, double inlet_pressure_psia,
                                double inlet_density_lb_ft3, double outlet_pressure_psia,
                                double pump_efficiency, double motor_efficiency);

struct AnnualCosts {
  double installed = 0;  // cost per ft * straight length
  double capital = 0;    // installed * CRF, a year
  double energy = 0;     // power [kW] * hours [h/yr] * price [per kWh], a year
  double total = 0;      // capital plus energy
};

struct CostDuty {
  double cost_per_ft = 0;
  double straight_length_ft = 0;  // the fittings are left out of the cost, as screening does
  double power_kw = 0;
  double hours_per_year = 0;
  double energy_price_per_kwh = 0;
  double capital_recovery_factor = 0;
};

AnnualCosts annual_costs(const CostDuty& duty);

// The screening estimate of the optimum inside diameter for turbulent flow (Peters and
// Timmerhaus), in: 3.9 q^0.45 rho^0.13, q in ft3/s and rho in lb/ft3. A rule of thumb.
double screening_optimum_diameter_in(double flow_rate_cfs, double density_lb_ft3);
