#include "screens/pipe_lookup.h"

#include "model/pipe_definition.h"
#include "screens/failure_dialog.h"
#include "services/refusal.h"
#include "services/screen_opening.h"

void check_pipe_definition() {
  clear_to_key_line();
  Text reason = start_pipe_check();
  if (reason.empty()) reason = take_pipe_from_table();
  if (reason == unknown_pipe_reason) {
    run_failure_dialog();
    return;
  }
  refuse_if(reason.view(), PassStep::show_piping_screen);
}
