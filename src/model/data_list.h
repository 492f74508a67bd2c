#pragma once
// The built-in data list: the pipe table, the valve K table and the fitting K table, row by row
// and column by column, as number texts.
#include <array>
#include <string_view>

#include "model/tables.h"

constexpr int data_list_items = pipe_table_rows * 4 + k_table_rows * 8 + k_table_rows * 6;

extern const std::array<std::string_view, data_list_items> built_in_data_list;
