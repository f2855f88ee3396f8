#!/usr/bin/env bash
# Runs test programs as on a machine that holds only the DejaVu fonts: a font configuration of
# the run's own lists the DejaVu folder alone, so that the machine's other fonts take no part. The
# tests whose verdict hangs on how texts are drawn or measured must give the same verdict there as
# on the machine itself.
#   fonts_dejavu_only_test.sh PROGRAM FILTER [PROGRAM FILTER ...]
set -euo pipefail
dejavu=/usr/share/fonts/truetype/dejavu
[ -d "$dejavu" ] || { echo "FAIL: no DejaVu folder $dejavu (scripts/setup.sh installs fonts-dejavu-core)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf"
[ "$(fc-list | grep -vc "$dejavu")" = 0 ] || { echo "FAIL: fonts outside $dejavu are listed" >&2; exit 1; }
while [ $# -ge 2 ]; do
  "$1" --gtest_filter="$2" --gtest_brief=1
  shift 2
done
echo "the tests passed with the DejaVu fonts alone"
