#!/usr/bin/env bash
# Makes sure the build and test dependencies are present. On Debian, as root, it installs the
# missing packages; otherwise it names them in one line and fails. `--bench`, `--package`,
# `--format`, `--steam-grid` and `--isothermal-cases` also demand what only the benchmarks, the
# Debian package, the formatting check, tools/make-steam-grid.py or tools/make-isothermal-cases.py
# need, so that building, running and testing do not.
set -u
bench=0
package=0
format=0
steam_grid=0
isothermal_cases=0
for option in "$@"; do
  case $option in
    --bench) bench=1 ;;
    --package) package=1 ;;
    --format) format=1 ;;
    --steam-grid) steam_grid=1 ;;
    --isothermal-cases) isothermal_cases=1 ;;
    *)
      echo "usage: ensure-deps.sh [--bench] [--package] [--format] [--steam-grid]" \
        "[--isothermal-cases]" >&2
      exit 2
      ;;
  esac
done
missing=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_file() { [ -e "$1" ]; }

have_cmd g++ || missing+=(g++)
have_cmd cmake || missing+=(cmake)
have_cmd make || missing+=(make)
have_cmd pkg-config || missing+=(pkg-config)
have_cmd tmux || missing+=(tmux)
have_cmd parallel || missing+=(parallel)
# The calculation sheet's browser test: rendering, printing, reading the pages, checking the HTML.
have_cmd chromium || missing+=(chromium)
have_cmd pdftotext || missing+=(poppler-utils)
have_cmd tidy || missing+=(tidy)
{ have_file /usr/include/ncursesw/ncurses.h || have_file /usr/include/ncurses.h; } &&
  { pkg-config --exists ncursesw 2>/dev/null; } || missing+=(libncurses-dev)
have_file /usr/include/gtest/gtest.h || missing+=(libgtest-dev)
have_file /usr/include/double-conversion/double-conversion.h || missing+=(libdouble-conversion-dev)
have_file /usr/include/CLI/CLI.hpp || missing+=(libcli11-dev)
have_cmd scdoc || missing+=(scdoc)
# The fuzz target (`make fuzz`, and a minute of it in `make test`): clang and its libFuzzer.
have_cmd clang++-14 || missing+=(clang-14)
compgen -G '/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' >/dev/null ||
  missing+=(libclang-rt-14-dev)
[ $bench = 0 ] || have_file /usr/include/benchmark/benchmark.h || missing+=(libbenchmark-dev)
[ $package = 0 ] || have_cmd dpkg-shlibdeps || missing+=(dpkg-dev)
[ $package = 0 ] || have_cmd file || missing+=(file)
[ $package = 0 ] || have_cmd lintian || missing+=(lintian)
[ $format = 0 ] || have_cmd clang-format || missing+=(clang-format)
# Debian's own Python, which the package installs iapws for.
[ $steam_grid = 0 ] || /usr/bin/python3 -c 'import iapws' 2>/dev/null || missing+=(python3-iapws)
[ $isothermal_cases = 0 ] || /usr/bin/python3 -c 'import fluids' 2>/dev/null ||
  missing+=(python3-fluids)
locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$' || missing+=(locales)

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" = 0 ] && have_cmd apt-get; then
  echo "Installing missing build dependencies: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null && exit 0
  echo "apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
echo "Missing build dependencies; install them with: sudo apt-get install ${missing[*]}" >&2
exit 1
