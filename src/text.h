#pragma once
// A text of code page 437 characters with fixed storage: nothing is ever allocated for it, so the
// job variables and every scratch text stay in place however many passes run.
#include <cstdint>
#include <string_view>

class Text {
 public:
  static constexpr int capacity = 255;

  // The characters beyond the length are never read, so they are left as they are: texts are
  // made and reset by the thousand in a batch run, and zeroing 255 bytes each time shows.
  Text() {}
  Text(std::string_view s) { assign(s); }
  Text(const char* s) : Text(std::string_view(s)) {}

  // Characters beyond the capacity are dropped. Inline, as every cell's text is assigned; a
  // view of the text itself is copied forwards onto its own start, which overwrites none of it
  // before it is read.
  void assign(std::string_view s) {
    length_ = 0;
    *this += s;
  }
  std::string_view view() const { return {chars_, length_}; }
  int size() const { return length_; }
  bool empty() const { return length_ == 0; }
  bool full() const { return length_ == capacity; }
  // i below the size.
  char operator[](int i) const { return chars_[i]; }

  void push_back(char c) {
    if (length_ < capacity) chars_[length_++] = c;
  }
  void pop_back();
  void clear() { length_ = 0; }
  // Keeps the first n characters.
  void truncate(int n);
  // Most texts appended are a few characters, which a loop here copies faster than a call; a
  // view of the text itself lies before its end, so appending it overwrites none of it.
  Text& operator+=(std::string_view s) {
    const auto room = static_cast<std::size_t>(capacity - length_);
    const std::size_t count = s.size() < room ? s.size() : room;
    for (std::size_t i = 0; i < count; ++i) chars_[length_ + i] = s[i];
    length_ = static_cast<std::uint8_t>(length_ + count);
    return *this;
  }
  Text& operator+=(char c) {
    push_back(c);
    return *this;
  }

  friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }

 private:
  std::uint8_t length_ = 0;
  char chars_[capacity];
};
