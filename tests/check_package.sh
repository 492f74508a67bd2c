#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree into a scratch directory and checks
# that it holds the binary and the compressed manual page, depends on the ncursesw runtime, and
# that the binary unpacked from it runs. Skipped (77) without the tools that build a package.
set -u
build=${1:?usage: check_package.sh BUILD_DIR VERSION}
version=${2:?usage: check_package.sh BUILD_DIR VERSION}
for tool in cpack dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
deb=$scratch/kalvor_${version}_amd64.deb
[ -f "$deb" ] || { echo "no $deb"; ls "$scratch"; exit 1; }
status=0
fail() { echo "$*"; status=1; }
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends =~ (^|, )libncursesw6( |,|$) ]] || fail "Depends lacks libncursesw6: $depends"
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/kalvor ./usr/share/man/man1/kalvor.1.gz; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
dpkg -x "$deb" "$scratch/root"
[ "$("$scratch/root/usr/bin/kalvor" --version)" = "kalvor $version" ] ||
  fail "the unpacked binary does not show version $version"
gzip -dc "$scratch/root/usr/share/man/man1/kalvor.1.gz" | grep -q '^\.TH "kalvor" "1"' ||
  fail "the unpacked manual page is not kalvor(1)"
exit $status
