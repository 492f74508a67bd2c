#!/usr/bin/env bash
# The folders under src/ form layers: a file may include its own folder and folders below it,
# never one above, so no folder includes one that includes it back. Prints every include that
# breaks the order and fails when there is one.
set -u
src=${1:?usage: check_layers.sh SRC_DIR}
layers=(base model fields platform display entry services screens driver formats cases batch sizing line solve
  record report cli)
rank_of() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
status=0
while IFS= read -r file; do
  relative=${file#"$src"/}
  folder=base
  [[ $relative == */* ]] && folder=${relative%%/*}
  [ "$relative" = main.cpp ] && continue
  own=$(rank_of "$folder")
  if [ "$own" -lt 0 ]; then
    echo "$relative: folder $folder has no place in the layers"
    status=1
    continue
  fi
  while IFS= read -r included; do
    target=base
    [[ $included == */* ]] && target=${included%%/*}
    rank=$(rank_of "$target")
    if [ "$rank" -lt 0 ] || [ "$rank" -gt "$own" ]; then
      echo "$relative includes $included, which is above $folder"
      status=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)
exit $status
