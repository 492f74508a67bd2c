#pragma once
// Equivalent length of pipe and fittings; friction head, pressure loss and horsepower.
void compute_equivalent_length();
void compute_losses();
