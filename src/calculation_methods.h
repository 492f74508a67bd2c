#pragma once
// The methods an engineer may choose for a pass: how the friction factor is solved and where the
// fittings' resistance coefficients come from. Each method's word, as a case file or an option
// writes it, is listed once here in the order of its enumerators.
#include <array>
#include <string_view>

enum class FrictionMethod {
  classic,    // the bisection that stops within 0.0002 in f
  colebrook,  // Colebrook-White solved to the last digits
};

enum class FittingsMethod {
  crane,    // the K tables, one K per size (Crane TP-410)
  two_k,    // Hooper's 2-K method
  three_k,  // Darby's 3-K method
};

// The methods of a run's passes, as its options chose them.
struct CalculationMethods {
  FrictionMethod friction = FrictionMethod::classic;
  FittingsMethod fittings = FittingsMethod::crane;
};

inline constexpr std::array<std::string_view, 2> friction_method_words = {"classic", "colebrook"};
inline constexpr std::array<std::string_view, 3> fittings_method_words = {"crane", "2k", "3k"};

// Whether a fittings method's K holds in laminar flow: the Crane K are those of full turbulence,
// while the 2-K and 3-K methods' K1 / Re term carries them into laminar flow.
inline constexpr std::array<bool, 3> fittings_method_holds_in_laminar_flow = {false, true, true};

inline bool holds_in_laminar_flow(FittingsMethod method) {
  return fittings_method_holds_in_laminar_flow[static_cast<int>(method)];
}

inline std::string_view word_of(FrictionMethod method) {
  return friction_method_words[static_cast<int>(method)];
}

inline std::string_view word_of(FittingsMethod method) {
  return fittings_method_words[static_cast<int>(method)];
}
