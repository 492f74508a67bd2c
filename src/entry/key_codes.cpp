#include "entry/key_codes.h"

#include "characters.h"
#include "platform/keyboard.h"

namespace {

constexpr std::string_view digits = "0123456789";

// Whether a one-character key is data for the field; exit keys are decided before this.
bool accepted_as_data(const Text& key, EntryKind kind, bool digits_only) {
  const bool numeric = digits_only || kind == EntryKind::real || kind == EntryKind::integer;
  if (!numeric) return true;
  if (char_in_set(key.view(), digits) || key == key_backspace) return true;
  return kind == EntryKind::real && !digits_only && key == ".";
}

}  // namespace

void read_field_key(Text& key, bool& is_exit, std::string_view exit_keys, EntryKind kind,
                    bool digits_only) {
  is_exit = false;
  for (;;) {
    key.clear();
    const PcKey pressed = wait_for_key();
    for (int i = 0; i < pressed.length; ++i) key.push_back(upper_cased(pressed.chars[i]));
    if (key.size() == 1) {
      const bool enter_or_esc = key == key_enter || key == key_esc;
      if (enter_or_esc && char_in_set(key.view(), exit_keys)) {
        is_exit = true;
        return;
      }
      if (accepted_as_data(key, kind, digits_only)) return;
    } else if (key.size() == 2) {
      // A function or cursor key counts by its code, and only as a way out of the field; Delete
      // is a key of every field.
      if (key == key_delete) return;
      key.assign(key.view().substr(1));
      if (char_in_set(key.view(), exit_keys)) {
        is_exit = true;
        return;
      }
    }
  }
}
