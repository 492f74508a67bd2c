#pragma once
// Running the whole program headless and reading its screen.
#include <cstdint>
#include <string>
#include <vector>

#include "calculation_methods.h"
#include "model/calculation.h"
#include "platform/platform.h"

// Every global of the program back to its state at program start, and an empty key script.
void reset_headless_program();
// The exit keys every field of the screens takes: Up, Down, Enter and Esc.
std::string field_exit_keys();
// The three built-in tables, as start-up loads them.
void load_built_in_tables();
// Runs the program on the keys given until the script is used up. True when the program ended
// by itself (the quit prompt's "x") instead. The passes follow the methods given.
bool run_program_with(const std::vector<PcKey>& script, CalculationMethods methods = {});
// Keys for typing a text.
std::vector<PcKey> typed(std::string_view characters);
// Concatenation of key lists.
std::vector<PcKey> operator+(std::vector<PcKey> a, const std::vector<PcKey>& b);

// The characters of a screen row (1-based) from col1 to col2, as code page 437 bytes.
std::string row_text(int row, int col1 = 1, int col2 = 80);
std::uint8_t attribute_at(int row, int col);
std::uint8_t character_at(int row, int col);
