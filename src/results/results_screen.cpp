#include "results/results_screen.h"

#include "driver/furniture.h"
#include "driver/restart.h"

void show_results() {
  wait_any_key();
  restart_pass();
}
