#!/usr/bin/env bash
# Writes the README's screenshot of a calculation sheet: `kalvor report` of two example cases,
# its summary and first case as headless Chromium shows them. Run by `make sheet-screenshot`,
# never by the tests, as its output is a tracked file.
set -euo pipefail
kalvor=${1:?usage: sheet-screenshot.sh KALVOR OUTPUT.png}
output=${2:?usage: sheet-screenshot.sh KALVOR OUTPUT.png}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/cases.csv" <<'CASES'
project,pipeline,fluid,nominal_size_in,length_ft,gate_valves,standard_elbows,fluid_type,pressure_psia,density_lb_ft3,flow,flow_units,elevation_change_ft,pump_efficiency
UNIT 7 COOLING,CW-104 PUMP DISCHARGE,COOLING WATER,3,850,2,6,liquid,,,250,GPM,35,0.72
UNIT 7 COOLING,IA-12 INSTRUMENT AIR,AIR,2.5,400,1,2,gas,60,0.3,700,SCFM,,
CASES
status=0
"$kalvor" report --title "Unit 7 line sizing" --document U7-CALC-001 --revision A \
  --date 2027-01-04 --prepared-by "A. ENGINEER" --max-velocity 10 --max-loss-per-100ft 4 \
  "$scratch/cases.csv" >"$scratch/sheet.html" || status=$?
[ "$status" -le 1 ] || exit "$status"

"$(dirname "$0")/html-screenshot.sh" "$scratch/sheet.html" "$output" 900,1180
