#!/bin/bash
# The batch figures of two builds side by side: rows per second of each on the realistic mix,
# from a file to a file and from a pipe to a pipe, in five interleaved runs, and the median of
# each. An old build that lacks some of the mix's columns reads OLD_MIX, ten rows in the columns
# it knows (the mix before its newest columns: `git show be2c2c9:bench/data/batch_mix.csv`).
# Usage: side_by_side.sh OLD_KALVOR NEW_KALVOR [ROWS [OLD_MIX]]
set -euo pipefail
old=$1
new=$2
rows=${3:-1000000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$(dirname "$0")/make_mix.sh" "$rows" > "$scratch/new.csv"
if [ -n "${4:-}" ]; then
  "$(dirname "$0")/make_mix.sh" "$rows" "$4" > "$scratch/old.csv"
else
  cp "$scratch/new.csv" "$scratch/old.csv"
fi

seconds() {  # the wall-clock seconds of a shell command
  local start end
  start=$(date +%s.%N)
  bash -c "$1" || [ $? -eq 1 ]  # the mix's refused rows give exit status 1
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

median() { sort -n | sed -n 3p; }

for kind in file pipe; do
  for build in old new; do : > "$scratch/$build.$kind"; done
done
for run in 1 2 3 4 5; do
  for build in old new; do
    binary=${!build}
    seconds "'$binary' batch '$scratch/$build.csv' > '$scratch/out'" >> "$scratch/$build.file"
    seconds "cat '$scratch/$build.csv' | '$binary' batch - | cat > '$scratch/out'" \
      >> "$scratch/$build.pipe"
  done
done
for build in old new; do
  file=$(median < "$scratch/$build.file")
  pipe=$(median < "$scratch/$build.pipe")
  printf '%s: file %.3f s (%.0f rows/s), pipe %.3f s (%.0f rows/s)\n' "$build" "$file" \
    "$(echo "$rows / $file" | bc -l)" "$pipe" "$(echo "$rows / $pipe" | bc -l)"
done
