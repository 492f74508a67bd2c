#pragma once
// The units of a case's cells and of its output row. Under SI each column with an SI form is
// taken and written in its SI unit, converted at the edges; the job stays in US units.
#include "model/si_flow_units.h"
#include "model/si_units.h"
#include "text.h"

struct CaseUnits {
  UnitSystem system = UnitSystem::us;
  // Under SI, the unit of the row's flow: the one its cell named, or for a pass of the screens
  // the one its US unit is written in. Null while none is known.
  const SiFlowUnit* si_flow = nullptr;
};

// A pass's refusal as the units of its row name them: a liquid's Nm3/h under SI is refused as
// its SCFM is under US, and is named so.
Text refusal_in(const Text& reason, UnitSystem system);
