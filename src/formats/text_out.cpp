#include "formats/text_out.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "decimal_digits.h"

namespace {

// Every whole number of smaller magnitude has at most 15 digits, which are its shortest and
// readable decimal; JavaScript writes it plainly. Counts and most given values are such.
constexpr double plain_whole_limit = 1e15;

bool is_plain_whole(double value) {
  return std::fabs(value) < plain_whole_limit &&
         static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

// Zero is written without a sign, as a spreadsheet shows negative zero.
char* write_whole(double value, char* out) {
  if (value < 0) *out++ = '-';
  return std::to_chars(out, out + 16, static_cast<std::int64_t>(std::fabs(value))).ptr;
}

char* copy(std::string_view text, char* out) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// Up to 16 digits are copied 16 bytes at a time, whatever their count, into a room that has
// space for it: cheaper than a call of memcpy for just their count.
constexpr std::size_t copied_digits = 16;

char* copy_digits(const char* digits, std::size_t count, char* out) {
  std::memcpy(out, digits, copied_digits);
  return out + count;
}

// The digits laid out as JavaScript writes numbers, from out on, in at most number_room bytes;
// returns the end.
char* lay_out(const DecimalDigits& number, char* out) {
  char copied[2 * copied_digits];  // room for a copy from any of the digits
  std::memcpy(copied, number.digits, copied_digits);
  const std::string_view digits(number.digits, static_cast<std::size_t>(number.count));
  const int exponent = number.exponent;
  if (number.negative) *out++ = '-';
  if (exponent < -6 || exponent > 20 || digits.size() > copied_digits) {
    *out++ = digits[0];
    if (digits.size() > 1) *out++ = '.';
    out = copy(digits.substr(1), out);
    out = copy(exponent < 0 ? "e-" : "e+", out);
    return std::to_chars(out, out + 3, exponent < 0 ? -exponent : exponent).ptr;
  }
  if (exponent < 0) {
    out = copy("0.", out);
    out = std::fill_n(out, -exponent - 1, '0');
    return copy_digits(copied, digits.size(), out);
  }
  // The point moves right by the exponent.
  const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integer_digits) {
    out = copy_digits(copied, digits.size(), out);
    return std::fill_n(out, integer_digits - digits.size(), '0');
  }
  out = copy_digits(copied, integer_digits, out);
  *out++ = '.';
  return copy_digits(copied + integer_digits, digits.size() - integer_digits, out);
}

// At most 23 characters: "-0.00000" and 15 digits; a layout writes at most 16 bytes beyond.
constexpr std::size_t number_max_bytes = 23;
constexpr std::size_t number_room = number_max_bytes + copied_digits;

char* write_number(double value, char* out) {
  if (is_plain_whole(value)) return write_whole(value, out);
  return lay_out(readable_digits(value), out);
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

// Straight into the buffer when it has room for the longest number and its layout.
void TextOut::put_number(double value) {
  if (storage_.size() - used_ >= number_room) {
    char* const start = storage_.data() + used_;
    used_ += static_cast<std::size_t>(write_number(value, start) - start);
    return;
  }
  char text[number_room];
  put(std::string_view(text, write_number(value, text)));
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
