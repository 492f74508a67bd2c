#pragma once
// The rows of a case file gathered into lines, each answered once its last row has come: a row
// of another line name, or the end of the input, ends it; a row without a name is answered at
// once. The total rows of a line's output are
// skipped, so that the output reads back as the same lines.
#include <string>

#include "cases/case_file.h"
#include "line/stored_line.h"

class LineGathering : public CaseAnswers {
 public:
  bool answer(const CaseRow& row, TextOut& out) final;
  bool finish(TextOut& out) final;
  bool reads_lines() const final { return true; }

 protected:
  ~LineGathering() = default;
  // A whole line, its name and rows; false when a row of it is refused. Overflowed tells that
  // the line had more segments than a line keeps, or a row too large to keep.
  virtual bool answer_line(std::string_view name, StoredLine& line, const CaseHeader& header,
                           bool overflowed, TextOut& out) = 0;

 private:
  bool end_line(TextOut& out);

  StoredLine line_;
  std::string name_;
  std::string shown_name_;
  const CaseHeader* header_ = nullptr;
  bool overflowed_ = false;
};

// The refusal of a line with more segments than a line keeps.
Text overflowed_line_refusal();
