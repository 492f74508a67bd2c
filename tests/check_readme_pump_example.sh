#!/usr/bin/env bash
# The README's example of a pump on a line: its command, run on its transfer.csv, writes the
# output the README shows, so that the example follows the columns as they change.
set -u
kalvor=$(realpath "${1:?usage: check_readme_pump_example.sh KALVOR_BINARY README}")
readme=$(realpath "${2:?usage: check_readme_pump_example.sh KALVOR_BINARY README}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

# The section's command in backticks, the block after it and the block after "where `FILE` is".
awk -v scratch="$scratch" '
  /^## / { in_pumps = ($0 == "## Pumps") }
  !in_pumps { next }
  /^`kalvor line / && command == "" {
    command = $0; sub(/^`/, "", command); sub(/`.*$/, "", command)
    print command > (scratch "/command"); want = "expected"; next
  }
  /^where `[^`]*` is$/ { file = $0; sub(/^where `/, "", file); sub(/` is$/, "", file); want = file; next }
  /^```/ {
    if (inside) { inside = 0; want = ""; next }
    if (want != "") { inside = 1; target = scratch "/" want; printf "" > target }
    next
  }
  inside { print > target }
' "$readme"
[ -s command ] && [ -s expected ] || { echo "the README's pump example was not found"; exit 1; }
command=$(cat command)
echo "$command"
PATH="$(dirname "$kalvor"):$PATH" bash -o pipefail -c "$command" >actual
diff expected actual || { echo "the README's pump example writes other output"; exit 1; }
