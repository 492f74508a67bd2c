#pragma once
// What every output of every command must be, whatever its input: checked independently of the
// writers' own code. Each returns what is wrong, empty when nothing is.
#include <string>
#include <string_view>

// Strict UTF-8 (RFC 3629): no overlong form, no surrogate, nothing above U+10FFFF.
std::string utf8_fault(std::string_view text);
// No control character but the line feed.
std::string control_fault(std::string_view text);
// One JSON object (RFC 8259) and nothing after it.
std::string json_object_fault(std::string_view line);
// No "nan" or "inf" among the numbers of an <svg> element.
std::string svg_number_fault(std::string_view html);
// No word nan, inf or infinity, in any case, unless the input holds one.
std::string non_finite_word_fault(std::string_view text, std::string_view input);
