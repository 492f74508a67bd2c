#include "model/fitting_kinds.h"

namespace {

// Sharp-edged flush entrance from a reservoir into a pipe, for every pipe size (Crane TP-410).
constexpr double flush_entrance_k = 0.5;

}  // namespace

double fitting_k(const FittingKind& kind, int size_row) {
  switch (kind.k_source) {
    case KSource::valve_table:
      return tables.valve_k_table[size_row][kind.k_column];
    case KSource::fitting_table:
      return tables.fitting_k_table[size_row][kind.k_column];
    case KSource::flush_entrance:
      return flush_entrance_k;
    case KSource::other_fitting:
      return job.other_fitting_k;
  }
  return 0;
}
