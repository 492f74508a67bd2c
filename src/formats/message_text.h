#pragma once
// Texts from a case file or the command line as a message on standard error shows them: a control
// character or a byte that is not UTF-8 is written as \xHH, so that no message can move the
// terminal's cursor, ring its bell or garble its characters.
#include <string>
#include <string_view>

std::string shown_in_message(std::string_view text);
