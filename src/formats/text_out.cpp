#include "formats/text_out.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "decimal_digits.h"
#include "fifteen_digits.h"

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

// The digits laid out as JavaScript writes numbers, from out on; returns the end.
char* lay_out(const DecimalDigits& number, char* out) {
  const std::string_view digits(number.digits, static_cast<std::size_t>(number.count));
  const int exponent = number.exponent;
  if (number.negative) *out++ = '-';
  if (exponent < -6 || exponent > 20) {
    *out++ = digits[0];
    if (digits.size() > 1) *out++ = '.';
    out = copy(digits.substr(1), out);
    out = copy(exponent < 0 ? "e-" : "e+", out);
    return std::to_chars(out, out + 3, exponent < 0 ? -exponent : exponent).ptr;
  }
  if (exponent < 0) {
    out = copy("0.", out);
    out = std::fill_n(out, -exponent - 1, '0');
    return copy(digits, out);
  }
  // The point moves right by the exponent.
  const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integer_digits) {
    out = copy(digits, out);
    return std::fill_n(out, integer_digits - digits.size(), '0');
  }
  out = copy(digits.substr(0, integer_digits), out);
  *out++ = '.';
  return copy(digits.substr(integer_digits), out);
}

void store_8(char* out, std::uint64_t bytes) {
  std::memcpy(out, &bytes, 8);
}

void store_16(char* out, unsigned __int128 bytes) {
  store_8(out, static_cast<std::uint64_t>(bytes));
  store_8(out + 8, static_cast<std::uint64_t>(bytes >> 64));
}

// The same layout for fifteen digits with an exponent from -6 up, made in registers and stored
// whole, 16 bytes and more at a time, into a room that has space for them: a layout that copied
// the digits from memory would wait for their stores to land. The 15 digits, trailing zeros
// included, are one 128-bit number, a byte a digit.
char* lay_out(const FifteenDigits& number, char* out) {
  using Bytes = unsigned __int128;
  constexpr std::uint64_t ascii_zeros = 0x3030'3030'3030'3030;
  constexpr std::uint64_t zero_point = 0x3030'3030'3030'2E30;  // "0.000000"
  const Bytes digits = number.first_7 | (static_cast<Bytes>(number.last_8) << 56);
  const int exponent = number.exponent;
  if (number.negative) *out++ = '-';
  if (exponent < 0) {  // "0.", zeros, the digits
    store_8(out, zero_point);
    store_16(out + 1 - exponent, digits);
    return out + 1 - exponent + number.count;
  }
  if (exponent + 1 >= number.count) {  // a whole number: the digits, zeros beyond the fifteenth
    store_16(out, digits);
    store_8(out + 15, ascii_zeros);
    return out + exponent + 1;
  }
  // The point after the digits before it: they stay, the others move up a byte.
  const int point_bit = 8 * (exponent + 1);
  const Bytes before_point = digits & ((static_cast<Bytes>(1) << point_bit) - 1);
  const Bytes after_point = (digits >> point_bit) << (point_bit + 8);
  store_16(out, before_point | (static_cast<Bytes>('.') << point_bit) | after_point);
  return out + number.count + 1;
}

// At most 23 characters, "-0.00000" and 15 digits; a layout stores at most 24 bytes.
constexpr std::size_t number_room = 24;

// Most numbers have their fifteen digits in whole numbers; the rest, and those with an exponent,
// take the general digits.
char* write_number(double value, char* out) {
  if (is_plain_whole(value)) return write_whole(value, out);
  FifteenDigits fifteen;
  if (round_to_15_exactly(value, fifteen) && fifteen.exponent >= -6) return lay_out(fifteen, out);
  // A value not finite has no digits: its writer gives its format's empty cell, and this writes
  // nothing rather than bytes of no meaning.
  if (!std::isfinite(value)) return out;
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
