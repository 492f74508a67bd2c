#pragma once
// The columns of a calculation sheet's title block: the document's number, revision and date, and
// who prepared, checked and approved it. A case file may give them per case; batch, size and line
// echo them after the fluid when its header names them, and the sheet prefers a case's own to the
// command line's. No screen has them, so a record has none.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "cases/case_columns.h"

enum class TitleColumn { document, revision, date, prepared_by, checked_by, approved_by };
inline constexpr std::size_t title_column_count = 6;
// In the order of the title block, and of the outputs.
inline constexpr std::array<TitleColumn, title_column_count> title_columns = {
    TitleColumn::document,    TitleColumn::revision,   TitleColumn::date,
    TitleColumn::prepared_by, TitleColumn::checked_by, TitleColumn::approved_by};

// A value for each title column.
template <typename Value>
struct ByTitleColumn {
  std::array<Value, title_column_count> values{};
  Value& operator[](TitleColumn column) { return values[static_cast<std::size_t>(column)]; }
  const Value& operator[](TitleColumn column) const {
    return values[static_cast<std::size_t>(column)];
  }
};

struct TitleColumnWords {
  std::string_view name;     // the same in either unit system
  std::string_view meaning;  // for the help
};

const TitleColumnWords& words_of(TitleColumn column);
std::optional<TitleColumn> title_column_named(std::string_view name);

// The texts of the title fields; an empty one for a field not given.
using TitleTexts = ByTitleColumn<std::string_view>;
// Which title columns a header names: those its outputs echo.
using TitleColumnsNamed = ByTitleColumn<bool>;

// Whether the title columns follow the input column in an output's row: they come after the
// identification texts, whose last is the fluid.
bool titles_follow(const InputColumn& column);
