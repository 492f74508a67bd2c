#pragma once
// Which rows a case's sheet lists, as its tests expect them.
#include <string>

// Whether a sheet leaves out a batch output's column of the value: a fitting kind only a case
// file gives is listed where the case has one.
bool left_out_of_the_sheet(const std::string& column, const std::string& value);
