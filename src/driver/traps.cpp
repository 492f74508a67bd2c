#include "driver/traps.h"

#include "display/cursor_output.h"
#include "display/windows.h"
#include "driver/help_window.h"
#include "entry/field_entry.h"
#include "platform/keyboard.h"
#include "services/line_input.h"
#include "services/restart.h"
#include "services/screen_frame.h"

namespace {

constexpr int f1_label = 0;  // index in soft_key_labels
constexpr int f10_label = 9;

constexpr int white = 15;

// While the quit prompt is up no field is being edited, though one waits under it.
bool quit_prompt_shown = false;

class QuitPrompt {
 public:
  QuitPrompt() { quit_prompt_shown = true; }
  ~QuitPrompt() { quit_prompt_shown = false; }
  QuitPrompt(const QuitPrompt&) = delete;
  QuitPrompt& operator=(const QuitPrompt&) = delete;
};

}  // namespace

void install_key_traps() {
  soft_key_labels[f1_label] = "HELP";
  arm_trap(TrappedKey::f1, help_key_handler);
  soft_key_labels[f10_label] = "QUIT";
  arm_trap(TrappedKey::f10, quit_key_handler);
}

// Its key wait is a trap point, so F10 still works while the help is shown.
void help_key_handler() {
  open_help_window(quit_prompt_shown ? nullptr : field_being_edited());
  wait_for_key();
  close_window();
}

// Never returns to the step it interrupted: the program ends or the pass starts again.
void quit_key_handler() {
  const QuitPrompt prompt;
  locate(23, 15);
  set_colour(white);
  Text answer;
  line_input("Hit 'X' to EXIT, or any other key to restart", answer);
  if (answer == "x" || answer == "X") {
    set_screen_colour();
    clear_screen();
    end_program();
  }
  restart_pass();
}
