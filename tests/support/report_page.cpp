#include "support/report_page.h"

#include <gtest/gtest.h>

#include <charconv>

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

std::string between(const std::string& text, const std::string& from, const std::string& to,
                    std::size_t start) {
  const std::size_t begin = text.find(from, start);
  if (begin == std::string::npos) return {};
  const std::size_t end = text.find(to, begin + from.size());
  return text.substr(begin + from.size(), end - begin - from.size());
}

std::vector<std::string> sections_of(const std::string& html) {
  const std::string opening = "<section class=\"case\"";
  std::vector<std::string> sections;
  for (std::size_t at = html.find(opening); at != std::string::npos;
       at = html.find(opening, at + 1))
    sections.push_back(between(html, "", "</section>", at));
  return sections;
}

std::string table_value(const std::string& section, const std::string& column) {
  const std::string whole = between(section, "<tr data-column=\"" + column + "\">", "</tr>");
  const std::size_t label_end = whole.find("</th>");
  const std::string row = label_end == std::string::npos ? "" : whole.substr(label_end + 5);
  EXPECT_FALSE(row.empty()) << column;
  if (row.starts_with("<td class=\"num\"")) return between(row, "data-value=\"", "\"");
  if (row.starts_with("<td class=\"none\">")) return "";
  return between(row, "<td>", "</td>");
}

std::string mark_of(const std::string& section, const std::string& column) {
  const std::string row = between(section, "<tr data-column=\"" + column + "\">", "</tr>");
  return between(row, "<span class=\"mark", "</span>");
}

bool lists_row(const std::string& section, const std::string& column) {
  return section.find("<tr data-column=\"" + column + "\">") != std::string::npos;
}

std::vector<PicturePoint> curve_points(const std::string& section) {
  std::vector<PicturePoint> points;
  const std::string text = between(section, "<polyline class=\"curve\" points=\"", "\"");
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  while (at < end) {
    PicturePoint point{};
    at = std::from_chars(at, end, point.x).ptr + 1;  // past the comma
    at = std::from_chars(at, end, point.y).ptr;
    if (at < end) ++at;  // past the blank
    points.push_back(point);
  }
  return points;
}

std::string shortest(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void expect_points_follow(const std::vector<PicturePoint>& points, const std::vector<double>& flows,
                          const std::vector<double>& figures) {
  ASSERT_EQ(points.size(), flows.size());
  ASSERT_EQ(points.size(), figures.size());
  const std::size_t last = points.size() - 1;
  const double x_per_flow = (points[last].x - points[0].x) / (flows[last] - flows[0]);
  const double y_per_figure = (points[last].y - points[0].y) / (figures[last] - figures[0]);
  EXPECT_GT(x_per_flow, 0);
  EXPECT_LT(y_per_figure, 0);
  constexpr double written_to_px = 0.02;
  for (std::size_t i = 0; i <= last; ++i) {
    EXPECT_NEAR(points[i].x, points[0].x + x_per_flow * (flows[i] - flows[0]), written_to_px) << i;
    EXPECT_NEAR(points[i].y, points[0].y + y_per_figure * (figures[i] - figures[0]), written_to_px)
        << i;
  }
}
