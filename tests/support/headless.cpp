#include "support/headless.h"

#include "display/windows.h"
#include "driver/program.h"
#include "driver/program_state.h"
#include "entry/key_codes.h"
#include "job.h"
#include "model/tables.h"
#include "platform/keyboard.h"
#include "services/restart.h"
#include "services/screen_frame.h"
#include "support/memory_platform.h"
#include "video_memory.h"

void reset_headless_program() {
  reset_program_state();
  memory_platform::reset();
}

std::string field_exit_keys() {
  return std::string(key_up) + std::string(key_down) + std::string(key_enter) +
         std::string(key_esc);
}

void load_built_in_tables() {
  load_pipe_table();
  load_fitting_table_1();
  load_fitting_table_2();
}

bool run_program_with(const std::vector<PcKey>& script, CalculationMethods methods) {
  memory_platform::add_keys(script);
  try {
    run_program(methods);
  } catch (const ScriptEnded&) {
    return false;
  } catch (const ProgramEnd&) {
    return true;
  }
}

std::vector<PcKey> typed(std::string_view characters) {
  std::vector<PcKey> result;
  for (char c : characters) result.push_back(PcKey::plain(c));
  return result;
}

std::vector<PcKey> operator+(std::vector<PcKey> a, const std::vector<PcKey>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string row_text(int row, int col1, int col2) {
  std::string text;
  for (int col = col1; col <= col2; ++col) text += static_cast<char>(cell_at(row, col).character);
  return text;
}

std::uint8_t attribute_at(int row, int col) {
  return cell_at(row, col).attribute;
}
std::uint8_t character_at(int row, int col) {
  return cell_at(row, col).character;
}
