#pragma once
// A case's figures on its calculation sheet, against the batch output's row.
#include <string>

// A column's value on a case's sheet is the batch output's; the fittings table lists only the
// kinds the line has, so a count of 0 has no row.
void expect_sheet_value(const std::string& section, const std::string& column,
                        const std::string& value);
