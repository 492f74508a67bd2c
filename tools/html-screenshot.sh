#!/usr/bin/env bash
# Headless Chromium's picture of an HTML file in a window of a size, as the README's screenshots
# of the calculation sheet are made; nothing reaches the network, and the profile is a scratch
# one.
set -euo pipefail
html=${1:?usage: html-screenshot.sh HTML OUTPUT.png WIDTH,HEIGHT}
output=${2:?usage: html-screenshot.sh HTML OUTPUT.png WIDTH,HEIGHT}
size=${3:?usage: html-screenshot.sh HTML OUTPUT.png WIDTH,HEIGHT}
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
sandbox=()
[ "$(id -u)" != 0 ] || sandbox=(--no-sandbox)
chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$profile" "${sandbox[@]}" \
  --hide-scrollbars --window-size="$size" --screenshot="$(realpath "$output")" \
  "file://$(realpath "$html")" 2>/dev/null
echo "wrote $output"
