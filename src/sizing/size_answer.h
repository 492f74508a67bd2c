#pragma once
// One answer of a sizing run, as its writers take it: a size of a case computed or refused, or a
// case refused as a whole; and the writers' common interface.
#include <string_view>

#include "cases/case_file.h"
#include "cases/output_columns.h"
#include "formats/text_out.h"
#include "sizing/size_economics.h"

struct SizeAnswer {
  long case_number;            // 1-based
  const PassOutcome* outcome;  // the size's pass, whose results stand in the job; null if refused
  const CellsByColumn* given;  // a refusal's cells: those of the batch row of its size
  std::string_view refusal;    // empty unless refused
  bool whole_case_refused;     // one row for the case; its marks are empty
  bool meets_limits;
  bool smallest_meeting;
  const CaseUnits* units;                    // of the case's row
  const SizeEconomics* economics = nullptr;  // a computed size's, only in an economic sizing
  const TitleTexts* titles = nullptr;        // the case's title cells, null for none
};

// How a computed size stands against the limits.
enum class LimitsMet { no, yes, first_of_the_case };

// A size computed, a size refused, or a case refused as a whole.
SizeAnswer computed_size(long case_number, const PassOutcome& outcome, LimitsMet limits,
                         const CaseUnits& units);
SizeAnswer refused_size(long case_number, const CellsByColumn& given, std::string_view refusal,
                        const CaseUnits& units);
SizeAnswer refused_case(long case_number, const CellsByColumn& given, std::string_view refusal,
                        const CaseUnits& units);

// The answers of each case arrive in the order of its sizes, then the case ends.
class SizeWriter {
 public:
  // Before the first case, with the title columns the case file names.
  virtual void start(TextOut& out, const TitleColumnsNamed& titles) = 0;
  virtual void answer(const SizeAnswer& answer, TextOut& out) = 0;
  virtual void end_case(TextOut& out) = 0;

 protected:
  ~SizeWriter() = default;
};
