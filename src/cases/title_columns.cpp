#include "cases/title_columns.h"

namespace {

constexpr std::array<TitleColumnWords, title_column_count> title_column_words = {{
    {"document", "the document number of the case's title block"},
    {"revision", "the revision of the case's title block"},
    {"date", "the date of the case's title block"},
    {"prepared_by", "who prepared the case's calculation"},
    {"checked_by", "who checked it"},
    {"approved_by", "who approved it"},
}};

}  // namespace

const TitleColumnWords& words_of(TitleColumn column) {
  return title_column_words[static_cast<std::size_t>(column)];
}

std::optional<TitleColumn> title_column_named(std::string_view name) {
  for (const TitleColumn column : title_columns)
    if (words_of(column).name == name) return column;
  return std::nullopt;
}

bool titles_follow(const InputColumn& column) {
  return index_of(column) + 1 == project_field_count;
}
