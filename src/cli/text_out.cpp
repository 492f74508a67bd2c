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
  return std::fabs(value) < exact_whole_limit &&
         static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

char* write_whole(double value, char* out) {
  if (std::signbit(value)) *out++ = '-';
  return std::to_chars(out, out + 16, static_cast<std::int64_t>(std::fabs(value))).ptr;
}

// A finite value's shortest digits that read back as the same double, as std::to_chars writes
// them ("-d.ddde-XX"), taken apart: the value is (negative ? -1 : 1) * d.ddd * 10^exponent.
class ShortestDigits {
 public:
  explicit ShortestDigits(double value) {
    const char* const end =
        std::to_chars(text_, std::end(text_), value, std::chars_format::scientific).ptr;
    negative = text_[0] == '-';
    first = text_ + negative;
    // The exponent has two digits or three.
    const char* const e = end[-4] == 'e' ? end - 4 : end - 5;
    rest = std::string_view(first + 1, static_cast<std::size_t>(e - first - 1));
    if (!rest.empty()) rest.remove_prefix(1);  // the point
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  }

  bool negative;
  const char* first;      // the first digit
  std::string_view rest;  // the digits after it
  int exponent = 0;

 private:
  char text_[32];
};

char* copy(std::string_view text, char* out) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The digits laid out as JavaScript writes numbers, from out on; returns the end.
char* lay_out(const ShortestDigits& shortest, char* out) {
  const std::string_view rest = shortest.rest;
  const int exponent = shortest.exponent;
  if (shortest.negative) *out++ = '-';
  if (exponent < -6 || exponent > 20) {
    *out++ = *shortest.first;
    if (!rest.empty()) *out++ = '.';
    out = copy(rest, out);
    out = copy(exponent < 0 ? "e-" : "e+", out);
    return std::to_chars(out, out + 3, exponent < 0 ? -exponent : exponent).ptr;
  }
  if (exponent < 0) {
    out = copy("0.", out);
    out = std::fill_n(out, -exponent - 1, '0');
    *out++ = *shortest.first;
    return copy(rest, out);
  }
  // The point moves right by the exponent.
  const auto moved = static_cast<std::size_t>(exponent);
  *out++ = *shortest.first;
  out = copy(rest.substr(0, std::min(moved, rest.size())), out);
  if (moved >= rest.size()) return std::fill_n(out, moved - rest.size(), '0');
  *out++ = '.';
  return copy(rest.substr(moved), out);
}

// At most 25 characters: "-0.00000" and 17 digits, or "-d.", 16 digits and "e-324".
constexpr std::size_t shortest_max_bytes = 25;

char* write_shortest(double value, char* out) {
  return is_exact_whole(value) ? write_whole(value, out) : lay_out(ShortestDigits(value), out);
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

// Straight into the buffer when it has room for the longest number.
void TextOut::put_shortest(double value) {
  if (storage_.size() - used_ >= shortest_max_bytes) {
    char* const start = storage_.data() + used_;
    used_ += static_cast<std::size_t>(write_shortest(value, start) - start);
    return;
  }
  char text[shortest_max_bytes];
  put(std::string_view(text, write_shortest(value, text)));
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
