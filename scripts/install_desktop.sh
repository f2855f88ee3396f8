#!/usr/bin/env bash
# Puts the desktop entry and the program's icons that a build made (BUILD/desktop) where the
# user's desktop looks for them: applications/ and icons/hicolor/ of $XDG_DATA_HOME
# (~/.local/share when unset). Needs no root; running it again replaces what it put there.
set -euo pipefail
build="${1:?usage: install_desktop.sh BUILD_DIR}"
made="$build/desktop"
if [ ! -d "$made/icons" ] || ! ls "$made"/*.desktop >/dev/null 2>&1; then
  echo "install_desktop.sh: no desktop entry in $made: build the program first" >&2
  exit 1
fi
data="${XDG_DATA_HOME:-$HOME/.local/share}"
install -d "$data/applications"
install -m 0644 "$made"/*.desktop "$data/applications/"
(cd "$made/icons" && find . -name '*.png' -print0 | while IFS= read -r -d '' icon; do
  install -D -m 0644 "$icon" "$data/icons/${icon#./}"
done)
# Desktops notice new icons by the theme folder's time.
touch "$data/icons/hicolor"
echo "Desktop entry installed in $data/applications"
