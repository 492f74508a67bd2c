#!/bin/sh
# Writes the batch benchmark's realistic mix, ROWS rows of it (a multiple of ten), to standard
# output: the header and the ten rows of bench/data/batch_mix.csv (or of MIX) over and over.
set -eu
rows=${1:?usage: make_mix.sh ROWS [MIX]}
mix=${2:-$(dirname "$0")/data/batch_mix.csv}
head -n 1 "$mix"
body=$(tail -n +2 "$mix")
i=0
while [ "$i" -lt "$((rows / 10))" ]; do
  printf '%s\n' "$body"
  i=$((i + 1))
done
