#pragma once
// Reading a calculation sheet back, as written or as a browser's DOM serialises it.
#include <cstddef>
#include <string>
#include <vector>

std::size_t count_of(const std::string& text, const std::string& part);
// The text between the first from at or after start and the to after it; empty without a from.
std::string between(const std::string& text, const std::string& from, const std::string& to,
                    std::size_t start = 0);
// Each case's section, from its opening tag to its end.
std::vector<std::string> sections_of(const std::string& html);
// A table row's value as the batch output writes it: a number's full digits, a text (escaped as
// the page has it), or empty for nothing. A row the section lacks fails the test.
std::string table_value(const std::string& section, const std::string& column);
// Whether a section's table has a row of the column.
bool lists_row(const std::string& section, const std::string& column);

// The mark of an input's row, from after "<span class=\"mark" to its end; empty for none.
std::string mark_of(const std::string& section, const std::string& column);

struct PicturePoint {
  double x;
  double y;
};
// The points of the system curve's polyline in a section.
std::vector<PicturePoint> curve_points(const std::string& section);
// The shortest decimal of a double, as a case file's cell gives it.
std::string shortest(double value);

// The points are the flows and the figures scaled: the line through the first and the last point
// places every other to within the hundredths of a pixel they are written in, and a larger figure
// stands higher in the picture.
void expect_points_follow(const std::vector<PicturePoint>& points, const std::vector<double>& flows,
                          const std::vector<double>& figures);
