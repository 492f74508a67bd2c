#pragma once
// A value built once for each unit system, on its first use: the column lists and unit texts
// every help and output reads.
#include "model/si_units.h"

template <typename T, T (*build)(UnitSystem)>
const T& once_per_system(UnitSystem system) {
  static const T us = build(UnitSystem::us);
  static const T si = build(UnitSystem::si);
  return system == UnitSystem::si ? si : us;
}
