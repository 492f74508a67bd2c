#include "line/stored_line.h"

#include <algorithm>

StoredLine::StoredLine()
    : rows_(std::make_unique<std::array<Row, most_segments>>()),
      taken_(std::make_unique<std::array<JobVariables, most_segments>>()) {}

void StoredLine::clear() {
  count_ = 0;
}

bool StoredLine::add(std::span<const std::string_view> cells) {
  if (count_ == most_segments) return false;
  std::size_t bytes = 0;
  for (const std::string_view cell : cells) bytes += cell.size();
  if (bytes > segment_row_bytes || cells.size() > csv_max_cells) return false;
  Row& row = (*rows_)[count_];
  char* next = row.bytes.data();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::copy(cells[i].begin(), cells[i].end(), next);
    row.cells[i] = {next, cells[i].size()};
    next += cells[i].size();
  }
  row.count = cells.size();
  ++count_;
  return true;
}

std::span<const std::string_view> StoredLine::cells(int segment) const {
  const Row& row = (*rows_)[segment];
  return {row.cells.data(), row.count};
}
