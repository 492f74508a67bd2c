#pragma once
// The frame of a calculation sheet: one self-contained HTML5 document, its style sheet inline,
// the cases' sections inside it and the method, for all the cases, at its end.
#include <array>
#include <string_view>

#include "calculation_methods.h"

#include "formats/text_out.h"
#include "model/si_units.h"

constexpr std::string_view default_report_title = "kalvor calculation sheet";

// The document's head and the start of its body, titled.
void write_document_start(TextOut& out, std::string_view title);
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

 private:
  std::array<bool, friction_method_words.size()> friction_{};
  std::array<bool, fittings_method_words.size()> fittings_{};
  bool any_ = false;
};

// The method section and the document's end; under SI the method tells how the sheet's figures
// come from the calculation's US ones.
void write_document_end(TextOut& out, UnitSystem system = UnitSystem::us,
                        const MethodsUsed& methods = {});
