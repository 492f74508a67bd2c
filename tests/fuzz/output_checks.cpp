/*
 * Checks on text a program has written, each returning an empty string when it passes or a
 * description with a zero-based byte offset when it fails. The checks are independent and keep
 * nothing between calls. UTF-8 is decoded by hand, and JSON goes through a small recursive parser
 * whose single cursor also supplies the offset of a failure. The two searches for non-finite
 * numbers work on words and their surroundings, without parsing any number.
 */
#include "fuzz/output_checks.h"

#include <cctype>
#include <cstdint>

namespace {

std::string at(std::size_t offset, const char* what) {
  return std::string(what) + " at byte " + std::to_string(offset);
}

// A recursive descent over one JSON value; false where the text stops being JSON.
class JsonParser {
 public:
  // Keeps a view, not a copy, so the text must outlive the parser.
  explicit JsonParser(std::string_view text) : text_(text) {}
  bool object_alone() {
    skip_blanks();
    if (!object()) return false;
    skip_blanks();
    return i_ == text_.size();
  }
  // After a failure this is how far the cursor got, which in a string can be just past the
  // offending byte, since string() advances before it judges.
  std::size_t where() const { return i_; }

 private:
  bool value(int depth) {
    // The outermost object is depth 0 and its members are depth 1, so a value at depth 9 is
    // refused. This bounds the recursion.
    if (depth > 8) return false;
    skip_blanks();
    if (i_ == text_.size()) return false;
    switch (text_[i_]) {
      case '{':
        return object(depth);
      case '"':
        return string();
      case 't':
        return word("true");
      case 'f':
        return word("false");
      case 'n':
        return word("null");
      default:
        // Anything else must be a number; a '[' ends here too and fails for want of a digit.
        return number();
    }
  }
  bool object(int depth = 0) {
    if (!take('{')) return false;
    skip_blanks();
    if (take('}')) return true;
    do {
      skip_blanks();
      if (!string()) return false;
      skip_blanks();
      if (!take(':') || !value(depth + 1)) return false;
      // After a comma the loop demands another key, so {"a":1,} fails at the closing brace.
      skip_blanks();
    } while (take(','));
    return take('}');
  }
  bool string() {
    if (!take('"')) return false;
    while (i_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[i_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      if (i_ == text_.size()) return false;
      const char escape = text_[i_++];
      if (escape == 'u') {
        for (int k = 0; k < 4; ++k)
          if (i_ == text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[i_++])))
            return false;
      } else if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }
  bool number() {
    take('-');
    // A leading zero stands alone: in 01 the number ends after the 0, and the caller then fails on
    // the 1.
    if (take('0')) {
    } else if (!digits()) {
      return false;
    }
    if (take('.') && !digits()) return false;
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (!digits()) return false;
    }
    return true;
  }
  bool digits() {
    const std::size_t from = i_;
    while (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9') ++i_;
    return i_ > from;
  }
  bool word(std::string_view w) {
    // The cursor never passes the end of the text, so substr cannot throw; near the end it yields
    // a shorter piece that does not match.
    if (text_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  bool take(char c) {
    if (i_ < text_.size() && text_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void skip_blanks() {
    while (i_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[i_]) != std::string_view::npos)
      ++i_;
  }

  std::string_view text_;
  std::size_t i_ = 0;
};

}  // namespace

std::string utf8_fault(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    std::uint32_t code = 0;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return at(i, "a byte that starts no UTF-8 character");
    }
    if (i + length > text.size()) return at(i, "a UTF-8 character cut short");
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return at(i, "a UTF-8 character cut short");
      code = (code << 6) | (next & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length. E0 80 80 decodes to 0, below
    // 0x800, so it is overlong; ED A0 80 decodes to 0xD800 and is caught as a surrogate.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length]) return at(i, "an overlong UTF-8 form");
    if (code >= 0xD800 && code <= 0xDFFF) return at(i, "a surrogate");
    if (code > 0x10FFFF) return at(i, "a character beyond U+10FFFF");
    i += static_cast<std::size_t>(length);
  }
  return {};
}

std::string control_fault(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // U+0080 to U+009F are encoded as C2 80 to C2 9F, so they take two bytes to recognise; C2 A0,
    // the no-break space, passes.
    const bool c1 = c == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if ((c < 0x20 && c != '\n') || c == 0x7F || c1) return at(i, "a control character");
  }
  return {};
}

std::string json_object_fault(std::string_view line) {
  JsonParser parser(line);
  if (parser.object_alone()) return {};
  return at(parser.where(), "not a JSON object");
}

std::string svg_number_fault(std::string_view html) {
  for (std::size_t start = html.find("<svg"); start != std::string_view::npos;
       start = html.find("<svg", start + 1)) {
    const std::size_t end = html.find("</svg>", start);
    // Without a closing tag, end is npos and the piece runs to the end of the text.
    const std::string_view svg = html.substr(start, end - start);
    for (const std::string_view word : {"nan", "inf"}) {
      for (std::size_t found = svg.find(word); found != std::string_view::npos;
           found = svg.find(word, found + 1)) {
        // The preceding character tells a value from letters inside a word: "nan" after a quote,
        // blank, comma or minus counts, while the "inf" in "reinforce" does not.
        const char before = found > 0 ? svg[found - 1] : ' ';
        if (std::string_view("\" ,-").find(before) != std::string_view::npos)
          return at(start + found, "a number that is not finite in a picture");
      }
    }
  }
  return {};
}

namespace {

bool is_letter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Only the first argument is lowercased, so the second must already be lower case.
bool same_word(std::string_view word, std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(word[i])) != lower[i]) return false;
  return true;
}

bool names_a_non_finite(std::string_view word) {
  return same_word(word, "nan") || same_word(word, "inf") || same_word(word, "infinity");
}

}  // namespace

// An input with "nan" or "inf" anywhere, even inside a longer word, turns the whole check off;
// "inf" covers "infinity" as well. Otherwise each unbroken run of letters is compared whole, so
// "-inf" and "nan0" are reported but "info" is not.
std::string non_finite_word_fault(std::string_view text, std::string_view input) {
  // A word the input holds may be echoed.
  for (std::size_t i = 0; i + 3 <= input.size(); ++i)
    if (same_word(input.substr(i, 3), "nan") || same_word(input.substr(i, 3), "inf")) return {};
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_letter(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && is_letter(text[end])) ++end;
    if (names_a_non_finite(text.substr(i, end - i))) return at(i, "a number that is not finite");
    i = end;
  }
  return {};
}
