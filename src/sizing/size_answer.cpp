/*
 * Builds the answer records that the writers take; each one only borrows its outcome, cells, units
 * and refusal text, so these must outlive the record, and its economics and titles stay null here.
 */
#include "sizing/size_answer.h"

SizeAnswer computed_size(long case_number, const PassOutcome& outcome, LimitsMet limits,
                         const CaseUnits& units) {
  // first_of_the_case sets both marks, yes sets meets_limits alone, and no sets neither.
  return {.case_number = case_number,
          .outcome = &outcome,
          .given = nullptr,
          .refusal = {},
          .whole_case_refused = false,
          .meets_limits = limits != LimitsMet::no,
          .smallest_meeting = limits == LimitsMet::first_of_the_case,
          .units = &units};
}

SizeAnswer refused_size(long case_number, const CellsByColumn& given, std::string_view refusal,
                        const CaseUnits& units) {
  return {.case_number = case_number,
          .outcome = nullptr,
          .given = &given,
          .refusal = refusal,
          .whole_case_refused = false,
          .meets_limits = false,
          .smallest_meeting = false,
          .units = &units};
}

SizeAnswer refused_case(long case_number, const CellsByColumn& given, std::string_view refusal,
                        const CaseUnits& units) {
  SizeAnswer answer = refused_size(case_number, given, refusal, units);
  // This flag is all that sets a refused case apart from a refused size.
  answer.whole_case_refused = true;
  return answer;
}
