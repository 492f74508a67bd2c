#pragma once
// The one-character choices of the fluid screen, as typed there.
#include <string_view>

constexpr std::string_view liquid_fluid = "1";
constexpr std::string_view gas_fluid = "2";
constexpr std::string_view steam_fluid = "3";

constexpr std::string_view viscosity_in_centipoise = "1";
constexpr std::string_view viscosity_in_centistokes = "2";
constexpr std::string_view viscosity_in_ssu = "3";  // Saybolt Seconds Universal

constexpr std::string_view flow_in_gpm = "1";    // US gallons per minute
constexpr std::string_view flow_in_bph = "2";    // barrels per hour
constexpr std::string_view flow_in_lb_hr = "3";  // pounds per hour
constexpr std::string_view flow_in_scfm = "4";   // standard ft3 per minute
constexpr std::string_view flow_in_icfm = "5";   // actual (inlet) ft3 per minute
