#!/usr/bin/env bash
# Every example of the README writes the output it shows, so that the examples follow the columns
# and the figures as they change.
#
# An example is a plain ``` block whose paragraph before it holds a command in backticks that
# starts with `kalvor `: the last such command is run, as written, and its output must be the
# block. A paragraph "`FILE`:" or "where `FILE` is" before a block makes the block the file FILE,
# which every example may read. Blocks marked ```sh are recipes (GNU parallel, Slurm, the build)
# and blocks after prose with no command (the screens, a browser's sheet) are no examples. A
# paragraph that says "on a terminal" runs its command with `--format table`, which is what a
# terminal gets; one that says "exit status N" expects N, any other 0.
set -u
usage="usage: check_readme_examples.sh KALVOR_BINARY README"
kalvor=$(realpath "${1:?$usage}")
readme=$(realpath "${2:?$usage}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/work" "$scratch/examples"

awk -v out="$scratch" '
  function flush_paragraph() { if (line != "") { paragraph = line; line = "" } }
  function take_file(  name) {
    name = paragraph; sub(/^(.*where )?`/, "", name); sub(/`( is|:)$/, "", name)
    if (name in files) { print "the README gives " name " twice"; failed = 1; exit 1 }
    files[name] = 1
    return out "/work/" name
  }
  function take_example(  rest, command, status, dir) {
    rest = paragraph
    while (match(rest, /`kalvor [^`]*`/)) {
      command = substr(rest, RSTART + 1, RLENGTH - 2); rest = substr(rest, RSTART + RLENGTH)
    }
    if (tolower(paragraph) ~ /on a terminal/ && command !~ /--format/)
      sub(/^kalvor [a-z]+/, "& --format table", command)
    status = 0
    if (match(paragraph, /exit status [0-9]+/)) status = substr(paragraph, RSTART + 12, RLENGTH - 12)
    dir = out "/examples/" sprintf("%03d", ++examples)
    system("mkdir " dir)
    print section > (dir "/section"); close(dir "/section")
    print command > (dir "/command"); close(dir "/command")
    print status > (dir "/status"); close(dir "/status")
    return dir "/expected"
  }
  /^## / { section = substr($0, 4) }
  inside && /^```/ { inside = 0; close(target); paragraph = ""; next }
  inside { print > target; next }
  /^```/ {
    flush_paragraph(); inside = 1; target = "/dev/null"
    if ($0 != "```") next
    if (paragraph ~ /^`[^` ]+`:$/ || paragraph ~ /where `[^` ]+` is$/) target = take_file()
    else if (paragraph ~ /`kalvor [^`]*`/) target = take_example()
    printf "" > target
    next
  }
  /^$/ { flush_paragraph(); next }
  { line = (line == "" ? $0 : line " " $0) }
  END { exit failed }
' "$readme" || exit 1

cd "$scratch/work" || exit 1
[ -n "$(ls ../examples)" ] || { echo "no example found in the README"; exit 1; }
failed=0
for example in ../examples/*; do
  command=$(cat "$example/command")
  echo "$(cat "$example/section"): $command"
  env -i PATH="$(dirname "$kalvor"):/usr/bin:/bin" LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=0 \
    bash -o pipefail -c "$command" >"$example/actual" 2>"$example/errors"
  status=$?
  expected_status=$(cat "$example/status")
  if [ "$status" != "$expected_status" ]; then
    echo "  exit status $status, not $expected_status"; cat "$example/errors"; failed=1
  fi
  diff "$example/expected" "$example/actual" || { echo "  writes other output"; failed=1; }
done
exit "$failed"
