#pragma once
// The tests' usual calculation: 100 GPM of water through 1000 ft of 2-inch schedule 40
// commercial steel pipe, with no fittings. Its hand-worked results stay in the tests that check
// them.
#include <string_view>
#include <vector>

#include "platform/platform.h"

// The inputs as the piping and fluid screens and the pipe lookup leave them: the pipe's size,
// schedule, dimensions, roughness and length, a liquid and its flow. The fluid's properties are
// left to the derivation.
void enter_water_case();
// enter_water_case, with the properties the derivation gives water: 60 F, 14.7 psia, 1 cSt,
// specific gravity 1 and 62.37 lb/ft3.
void define_water_case();
// The keys of the case from the title screen: no identification, the size and length on the
// piping screen (1000 ft unless given), a liquid and its flow on the fluid screen; every other
// field left as it is.
std::vector<PcKey> water_case_keys(std::string_view length = "1000");
