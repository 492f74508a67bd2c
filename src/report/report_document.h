#pragma once
// The frame of a calculation sheet: one self-contained HTML5 document, its style sheet inline,
// the cases' sections inside it and the method, for all the cases, at its end.
#include <string_view>

#include "formats/text_out.h"
#include "model/si_units.h"

constexpr std::string_view default_report_title = "kalvor calculation sheet";

// The document's head and the start of its body, titled; with the cost charts' style when they are
// drawn.
void write_document_start(TextOut& out, std::string_view title, bool cost_charts = false);
// The method section and the document's end; under SI the method tells how the sheet's figures
// come from the calculation's US ones; with cost charts it tells how they are costed.
void write_document_end(TextOut& out, UnitSystem system = UnitSystem::us, bool cost_charts = false);
