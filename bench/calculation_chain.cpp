// The calculation steps of one pass, from the fluid property derivation to the losses, under each
// friction and fittings method. Every operator new in the program is counted, so a pass that
// allocates shows up in the counter and fails the benchmark.
#include <benchmark/benchmark.h>

#include "job.h"
#include "model/tables.h"
#include "screens/fluid_derivation.h"
#include "support/allocation_counter.h"
#include "support/headless.h"

namespace {

void run_chain() {
  derive_fluid_properties();
  compute_hydraulics();
}

// 100 GPM of water through 1000 ft of 2-inch pipe with two gate valves and four elbows.
void define_job(double nominal_pipe_size_in, FrictionMethod friction, FittingsMethod fittings) {
  job = JobVariables{};
  job.friction_method = friction;
  job.fittings_method = fittings;
  job.nominal_pipe_size_in = nominal_pipe_size_in;
  job.pipe_inside_diameter_in = 2.067;
  job.absolute_roughness_ft = 0.00015;
  job.straight_length_ft = 1000;
  job.gate_valve_count = 2;
  job.std_elbow_count = 4;
  job.fluid_type = "1";
  job.viscosity = 1;
  job.viscosity_units = "2";
  job.flow_rate = 100;
  job.flow_units = "1";
}

void measure_chain(benchmark::State& state, double nominal_pipe_size_in,
                   FrictionMethod friction = FrictionMethod::classic,
                   FittingsMethod fittings = FittingsMethod::crane) {
  tables = BuiltInTables{};
  load_built_in_tables();
  define_job(nominal_pipe_size_in, friction, fittings);
  const long before = allocation_count();
  for (auto _ : state) {
    run_chain();
    benchmark::DoNotOptimize(job.hydraulic_horsepower);
    benchmark::ClobberMemory();
  }
  const long allocated = allocation_count() - before;
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated != 0) state.SkipWithError("the calculation chain allocated");
}

void BM_CalculationChain(benchmark::State& state) {
  measure_chain(state, 2.0);
}

// A manually defined pipe: the K row is found by the nearest schedule 40 bore.
void BM_CalculationChainManualPipe(benchmark::State& state) {
  measure_chain(state, 0);
}

// Colebrook-White solved exactly instead of the classic bisection.
void BM_CalculationChainColebrook(benchmark::State& state) {
  measure_chain(state, 2.0, FrictionMethod::colebrook);
}

void BM_CalculationChainColebrook3K(benchmark::State& state) {
  measure_chain(state, 2.0, FrictionMethod::colebrook, FittingsMethod::three_k);
}

}  // namespace

BENCHMARK(BM_CalculationChain);
BENCHMARK(BM_CalculationChainManualPipe);
BENCHMARK(BM_CalculationChainColebrook);
BENCHMARK(BM_CalculationChainColebrook3K);
BENCHMARK_MAIN();
