#pragma once
// What a writer of one value puts out: the case helper of the text and number writers' tables.
#include <array>
#include <string>

#include "formats/text_out.h"

template <typename Value>
std::string written_by(void (*write)(TextOut& out, Value value), Value value) {
  std::array<char, 64> storage;
  TextOut out(storage);
  write(out, value);
  return std::string(out.text());
}
