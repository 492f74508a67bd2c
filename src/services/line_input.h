#pragma once
// The line input of the prompts (the quit prompt, the pipe lookup's choice): the prompt and "? "
// at the cursor, then one typed line, echoed in the current colour, up to Enter.
#include <string_view>

#include "text.h"

// Backspace or Left deletes the last character, Esc the whole line; other extended keys are
// ignored. There is no trap point while the line is typed: a pending F1 or F10 runs right after
// Enter, before the caller sees the answer.
void line_input(std::string_view prompt, Text& answer);

// What a typed line answers: leading blanks and tabs dropped; then the text inside double quotes
// when it begins with one, otherwise the text up to the first comma. Trailing blanks stay.
Text answer_of_line(std::string_view line);
