#include "cli/text_out.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>

void TextOut::put(char c) {
  put(std::string_view(&c, 1));
}

void TextOut::put(std::string_view text) {
  while (!text.empty()) {
    if (used_ == storage_.size()) {
      if (file_ == nullptr) {
        overflowed_ = true;
        return;
      }
      flush();
    }
    const std::size_t n = std::min(text.size(), storage_.size() - used_);
    std::memcpy(storage_.data() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void TextOut::put_shortest(double value) {
  // The shortest digits come as "-d.ddde-XX"; they are then laid out afresh.
  char scientific[32];
  std::string_view form(
      scientific,
      std::to_chars(scientific, std::end(scientific), value, std::chars_format::scientific).ptr);
  if (form.starts_with('-')) {
    put('-');
    form.remove_prefix(1);
  }
  const std::size_t e = form.find('e');
  char digits[17];
  std::size_t count = 0;
  for (char c : form.substr(0, e)) {
    if (c != '.') digits[count++] = c;
  }
  const std::string_view all(digits, count);
  int exponent = 0;
  std::from_chars(form.data() + e + 2, form.data() + form.size(), exponent);
  if (form[e + 1] == '-') exponent = -exponent;

  if (exponent < -6 || exponent > 20) {
    put(all.front());
    if (count > 1) {
      put('.');
      put(all.substr(1));
    }
    put(exponent < 0 ? "e-" : "e+");
    put(form.substr(e + 2).substr(form[e + 2] == '0' ? 1 : 0));
  } else if (exponent < 0) {
    put("0.");
    put(std::string_view("000000", static_cast<std::size_t>(-exponent - 1)));
    put(all);
  } else {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    put(all.substr(0, whole));
    for (std::size_t i = count; i < whole; ++i) put('0');
    if (count > whole) {
      put('.');
      put(all.substr(whole));
    }
  }
}

bool TextOut::flush() {
  if (file_ != nullptr && used_ > 0 && write_errno_ == 0) {
    errno = 0;
    if (std::fwrite(storage_.data(), 1, used_, file_) != used_ || std::fflush(file_) != 0) {
      write_errno_ = errno != 0 ? errno : EIO;
    }
  }
  used_ = 0;
  return write_errno_ == 0;
}
