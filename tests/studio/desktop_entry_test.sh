#!/usr/bin/env bash
# The desktop entry and icons a build makes: a valid entry that starts this build's program and
# names an icon the build made in 16 and 32 pixels, put by install_desktop.sh under the user's
# data folder without root, and put there again unchanged by a second run.
#   desktop_entry_test.sh BUILD_DIR INSTALL_SCRIPT NAME
set -euo pipefail
build="$1"
script="$2"
name="$3"
entry="$build/desktop/$name.desktop"
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$entry" ] || fail "no entry $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
exec_line=$(grep '^Exec=' "$entry")
program=$(sed -e 's/^Exec="\([^"]*\)".*/\1/' <<<"$exec_line")
[ -x "$program" ] || fail "the entry starts '$program', which is no program"
grep -qx "Icon=$name" "$entry" || fail "the entry names another icon"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 32; do
  icon="$build/desktop/icons/hicolor/${size}x${size}/apps/$name.png"
  [ -f "$icon" ] || fail "no icon $icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
done

user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
for run in first second; do
  HOME="$user/home" XDG_DATA_HOME="$user/data" bash "$script" "$build" >/dev/null || fail "the $run install failed"
  cmp -s "$entry" "$user/data/applications/$name.desktop" || fail "the $run install left another entry"
  for size in 16 32; do
    cmp -s "$build/desktop/icons/hicolor/${size}x${size}/apps/$name.png" \
      "$user/data/icons/hicolor/${size}x${size}/apps/$name.png" || fail "the $run install left another ${size} icon"
  done
done
# Without XDG_DATA_HOME the entry goes below the home.
env -u XDG_DATA_HOME HOME="$user/home" bash "$script" "$build" >/dev/null || fail "the install into the home failed"
[ -f "$user/home/.local/share/applications/$name.desktop" ] || fail "no entry below the home"
# Before a build there is nothing to install, and the script says so.
if HOME="$user/home" bash "$script" "$user/no-build" 2>/dev/null; then fail "an empty build was installed"; fi
echo "desktop entry: valid, icons 16x16 and 32x32, installed twice without root"
