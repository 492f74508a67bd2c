#pragma once
// A number as a case file's cell would give it: the shortest decimal that reads back as the same
// double, in fixed storage.
#include <charconv>
#include <cstddef>
#include <string_view>

class CellText {
 public:
  explicit CellText(double value)
      : length_(static_cast<std::size_t>(std::to_chars(text_, text_ + sizeof text_, value).ptr -
                                         text_)) {}
  std::string_view view() const { return {text_, length_}; }

 private:
  char text_[32];  // the longest double, "-2.2250738585072014e-308", fits
  std::size_t length_;
};
