#pragma once
// The list of checks on a case's sheet: every rule of the check lines that judges the case, with
// what it asks in the sheet's words, the case's value, the limit and the verdict.
#include "formats/text_out.h"
#include "model/check_rules.h"
#include "model/si_units.h"

// A status as the sheet says it, "Pass", "Caution", "Warning", and its class, "ok", "caution",
// "warning".
std::string_view status_word(CheckLevel level);
std::string_view status_class(CheckLevel level);

// A verdict as a table's cell: "Pass" for none, else its level's word, in its class.
void write_verdict_cell(TextOut& out, CheckLevel verdict);

void write_check_list(TextOut& out, const CheckSubject& subject, UnitSystem system);
