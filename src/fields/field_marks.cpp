#include "fields/field_marks.h"

#include "job.h"

namespace {

// A value back to "not given".
struct NotGiven {
  void operator()(double JobVariables::*value) const { job.*value = 0; }
  void operator()(std::int16_t JobVariables::*value) const { job.*value = 0; }
  void operator()(Text JobVariables::*text) const { (job.*text).clear(); }
};

}  // namespace

void forget_supplied_values(std::span<const ScreenField> fields) {
  for (const ScreenField& field : fields)
    if (field.typed != nullptr && !(job.*field.typed)) std::visit(NotGiven{}, field.variable);
}

void keep_marks_of_typed_values(std::span<const ScreenField> fields, const FluidDerivation& from) {
  for (const ScreenField& field : fields)
    if (field.typed != nullptr && field.source != nullptr &&
        from.*field.source != PropertySource::typed)
      job.*field.typed = false;
}
