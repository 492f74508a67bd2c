#include "cli/text_out.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Every whole number of smaller magnitude is a double, and so are its neighbours: its own digits
// are its shortest, and JavaScript writes it plainly. Counts and most given values are such.
constexpr double exact_whole_limit = 9007199254740992;  // 2^53

bool is_exact_whole(double value) {
  return std::fabs(value) < exact_whole_limit && value == std::trunc(value);
}

char* write_whole(double value, char* out) {
  if (std::signbit(value)) *out++ = '-';
  return std::to_chars(out, out + 16, static_cast<std::int64_t>(std::fabs(value))).ptr;
}

// A finite value's shortest digits that read back as the same double, without the point: the
// value is (negative ? -1 : 1) * d.ddd * 10^exponent.
struct ShortestDigits {
  bool negative = false;
  char digits[17];
  std::size_t count = 0;
  int exponent = 0;

  std::string_view all() const { return {digits, count}; }
};

ShortestDigits shortest_digits(double value) {
  // std::to_chars writes them as "-d.ddde-XX".
  char scientific[32];
  const char* const end =
      std::to_chars(scientific, std::end(scientific), value, std::chars_format::scientific).ptr;
  ShortestDigits shortest;
  const char* c = scientific;
  shortest.negative = *c == '-';
  if (shortest.negative) ++c;
  for (; *c != 'e'; ++c) {
    if (*c != '.') shortest.digits[shortest.count++] = *c;
  }
  const bool negative_exponent = c[1] == '-';
  for (c += 2; c != end; ++c) shortest.exponent = shortest.exponent * 10 + (*c - '0');
  if (negative_exponent) shortest.exponent = -shortest.exponent;
  return shortest;
}

char* copy(std::string_view text, char* out) {
  return std::copy(text.begin(), text.end(), out);
}

// The digits laid out as JavaScript writes numbers, from out on; returns the end.
char* lay_out(const ShortestDigits& shortest, char* out) {
  const std::string_view all = shortest.all();
  const int exponent = shortest.exponent;
  if (shortest.negative) *out++ = '-';
  if (exponent < -6 || exponent > 20) {
    *out++ = all.front();
    if (all.size() > 1) *out++ = '.';
    out = copy(all.substr(1), out);
    out = copy(exponent < 0 ? "e-" : "e+", out);
    return std::to_chars(out, out + 3, exponent < 0 ? -exponent : exponent).ptr;
  }
  if (exponent < 0) {
    out = copy("0.", out);
    out = std::fill_n(out, -exponent - 1, '0');
    return copy(all, out);
  }
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  out = copy(all.substr(0, std::min(whole, all.size())), out);
  if (whole > all.size()) return std::fill_n(out, whole - all.size(), '0');
  if (whole == all.size()) return out;
  *out++ = '.';
  return copy(all.substr(whole), out);
}

}  // namespace

void TextOut::put_in_pieces(std::string_view text) {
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

// At most 25 characters: "-0.00000" and 17 digits, or "-d.", 16 digits and "e-324".
void TextOut::put_shortest(double value) {
  char text[32];
  char* const end =
      is_exact_whole(value) ? write_whole(value, text) : lay_out(shortest_digits(value), text);
  put(std::string_view(text, end));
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
