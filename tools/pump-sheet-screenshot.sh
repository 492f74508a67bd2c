#!/usr/bin/env bash
# Writes the README's screenshot of a pumped line's sheet: `kalvor report` of the README's
# transfer line, its line's section with the pump and system curves and the pump's block, the
# summary left out. Run by `make sheet-screenshot`, never by the tests, as its output is a
# tracked file.
set -euo pipefail
kalvor=${1:?usage: pump-sheet-screenshot.sh KALVOR OUTPUT.png}
output=${2:?usage: pump-sheet-screenshot.sh KALVOR OUTPUT.png}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/transfer.csv" <<'LINE'
line,pipeline,nominal_size_in,length_ft,elevation_change_ft,standard_elbows,fluid_type,temperature_f,pressure_psia,flow,flow_units,pump_curve,npsh_required_ft,vapour_pressure_psia,destination_pressure_psia,pump_efficiency
T-1,TRANSFER TO TANK T-20,4,150,0,4,liquid,60,18,250,gpm,0:160;150:150;300:120;400:90,12,water,30,0.72
T-1,,3,300,45,6,,,,,,,,,,
LINE
"$kalvor" report --title "Transfer pump" --document U7-CALC-002 --revision A --date 2027-01-04 \
  --prepared-by "A. ENGINEER" --friction colebrook "$scratch/transfer.csv" >"$scratch/full.html"
sed 's|</head>|<style>section.summary{display:none}</style></head>|' "$scratch/full.html" \
  >"$scratch/sheet.html"
"$(dirname "$0")/html-screenshot.sh" "$scratch/sheet.html" "$output" 900,760
