// How a command writes its rows: as CSV or as JSON Lines, and whether a CSV output starts with
// its header line.
#pragma once

enum class BatchFormat { csv, jsonl };
// Whether a CSV batch output starts with its header line (--no-header leaves it out, for the
// jobs whose outputs are joined after one header).
enum class BatchHeader { written, left_out };
