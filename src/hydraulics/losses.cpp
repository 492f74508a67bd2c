#include "hydraulics/losses.h"

void compute_equivalent_length() {}
void compute_losses() {}
