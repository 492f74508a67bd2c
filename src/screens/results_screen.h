#pragma once
// The results screen that ends every pass.
#include "text.h"

void show_results();

// The one hook of the results screen, for the record of the interactive passes: it runs on every
// results screen once the results are final (the nominal size substituted, the friction factor
// not yet capped for display) and before the screen is drawn and waits for its key. It returns
// why it failed, empty when it did not; a failure is shown in a "RECORD FILE ERROR" window over
// the results, and the pass goes on. The program's configuration rather than its state: set once
// before the program runs, and left by reset_program_state. None by default.
using ResultsRecorder = Text (*)();
void set_results_recorder(ResultsRecorder recorder);
