#pragma once
// The frame of a calculation sheet: one self-contained HTML5 document, its style sheet inline,
// the cases' sections inside it and the method, for all the cases, at its end.
#include <array>
#include <string_view>

#include "calculation_methods.h"
#include "formats/text_out.h"
#include "model/si_units.h"
#include "report/report_summary.h"
#include "report/report_title_block.h"

constexpr std::string_view default_report_title = "kalvor calculation sheet";

// The methods a document's cases followed, each of which its method section describes; none
// stands for the defaults.
class MethodsUsed {
 public:
  void add(const CalculationMethods& methods) {
    friction_[static_cast<std::size_t>(methods.friction)] = true;
    fittings_[static_cast<std::size_t>(methods.fittings)] = true;
    any_ = true;
  }
  bool used(FrictionMethod method) const {
    return any_ ? friction_[static_cast<std::size_t>(method)] : method == FrictionMethod{};
  }
  bool used(FittingsMethod method) const {
    return any_ ? fittings_[static_cast<std::size_t>(method)] : method == FittingsMethod{};
  }
  // A line with a pump drew its pump and system curves.
  void add_pump_chart() { pump_chart_ = true; }
  bool pump_chart() const { return pump_chart_; }

 private:
  std::array<bool, friction_method_words.size()> friction_{};
  std::array<bool, fittings_method_words.size()> fittings_{};
  bool any_ = false;
  bool pump_chart_ = false;
};

enum class Paper { letter, a4 };

// What the pages that belong to no one case carry: the title, the paper and the title block of
// the project and the document.
struct DocumentFrame {
  std::string_view title;
  Paper paper;
  const TitleTexts& fields;  // the command line's, dated
  std::string_view project;
  bool cost_charts = false;  // with their style and their method
};

// The document's head and the start of its body.
void write_document_start(TextOut& out, const DocumentFrame& frame);
// The summary page, titled, which the style sheet shows before the cases; the method section and
// the document's end. Under SI the method tells how the sheet's figures come from the
// calculation's US ones; with cost charts it tells how they are costed.
void write_document_end(TextOut& out, const DocumentFrame& frame, UnitSystem system,
                        SheetSummary& summary, const MethodsUsed& methods);
