#pragma once
// The rows of one line, kept until the line ends: a line's reducers and its refusal depend on all
// of its segments. Fixed storage, one block for the run.
#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "formats/csv_reader.h"
#include "job.h"
#include "text.h"

inline constexpr int most_segments = 32;
// The cells of a segment's row together; a case row's are a few hundred bytes.
inline constexpr std::size_t segment_row_bytes = 8 * 1024;

class StoredLine {
 public:
  StoredLine();

  void clear();
  // Keeps a copy of the row's cells; false, keeping nothing, when the line has its most segments
  // or the row more bytes than a segment keeps.
  bool add(std::span<const std::string_view> cells);
  int count() const { return count_; }
  std::span<const std::string_view> cells(int segment) const;
  // The job variables of a segment's cells as its pass starts, kept once they are taken, so that
  // every march over the line starts from them.
  JobVariables& taken(int segment) { return (*taken_)[segment]; }
  const JobVariables& taken(int segment) const { return (*taken_)[segment]; }

 private:
  struct Row {
    std::array<char, segment_row_bytes> bytes;
    std::array<std::string_view, csv_max_cells> cells;
    std::size_t count;
  };
  std::unique_ptr<std::array<Row, most_segments>> rows_;
  std::unique_ptr<std::array<JobVariables, most_segments>> taken_;
  int count_ = 0;
};
