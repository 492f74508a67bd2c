#include "entry/field_editor.h"

#include "entry/key_codes.h"

void edit_field(std::string_view exit_keys, int, int, int, std::string_view,
                std::string_view field_kind, Text&, double&, std::int16_t&, Text& exit_key) {
  int is_exit = 0;
  read_field_key(exit_key, is_exit, exit_keys, field_kind, 0);
}
