// Output text gathered in a caller's fixed buffer, passed on to a file whenever the buffer fills.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

class TextOut {
 public:
  // Without a file, text beyond the storage is dropped and overflowed() says so.
  explicit TextOut(std::span<char> storage, std::FILE* file = nullptr)
      : storage_(storage), file_(file) {}
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  void put(char c) {
    if (used_ == storage_.size()) return put_in_pieces(std::string_view(&c, 1));
    storage_[used_++] = c;
  }
  // Most texts are a cell's few bytes, which a loop copies faster than a call of memcpy; most
  // of a row's are the one byte of a separator, which needs no loop.
  void put(std::string_view text) {
    constexpr std::size_t short_text = 16;
    if (text.size() > storage_.size() - used_) return put_in_pieces(text);
    char* const to = storage_.data() + used_;
    if (text.size() == 1) {
      *to = text[0];
    } else if (text.size() <= short_text) {
      for (std::size_t i = 0; i < text.size(); ++i) to[i] = text[i];
    } else {
      std::memcpy(to, text.data(), text.size());
    }
    used_ += text.size();
  }
  // The value, finite, rounded to 15 significant digits and written in the fewest that read back
  // as that rounding (see readable_digits): 1.9 - 2 * 0.145 as 1.61, not 1.6099999999999999.
  // Laid out as JavaScript writes numbers: plainly from 1e-6 up to below 1e21 ("0.00015",
  // "100000"), otherwise with an exponent ("1.5e-7", "1e+21"); negative zero as 0. A value not
  // finite writes nothing.
  void put_number(double value);

  // The text held and not yet written to the file.
  std::string_view text() const { return {storage_.data(), used_}; }
  // Writes the held text to the file, flushing the file too, and empties the buffer; false once
  // any write has failed.
  bool flush();

  bool overflowed() const { return overflowed_; }
  bool write_failed() const { return write_errno_ != 0; }
  int write_errno() const { return write_errno_; }

 private:
  // Text that does not fit: what fits, then the buffer passed on to the file, and so on.
  void put_in_pieces(std::string_view text);

  std::span<char> storage_;
  std::FILE* file_;
  std::size_t used_ = 0;
  bool overflowed_ = false;
  int write_errno_ = 0;
};
