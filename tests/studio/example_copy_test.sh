#!/usr/bin/env bash
# The example `make run` opens: a copy in the config folder the designer uses ($FLOWQUILL_HOME,
# else $XDG_CONFIG_HOME/flowquill, else ~/.config/flowquill), made on the first run and kept,
# with what the user saved into it, on the next; the shipped file is never the one opened.
#   example_copy_test.sh SCRIPT SHIPPED_EXAMPLE
set -euo pipefail
script="$1"
shipped="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
before=$(sha256sum "$shipped")
check() {  # check WHAT EXPECTED_PATH ENV...
  local what="$1" expected="$2"
  shift 2
  local path
  path=$(env "$@" bash "$script") || fail "$what: the script failed"
  [ "$path" = "$expected" ] || fail "$what: '$path' instead of '$expected'"
  cmp -s "$path" "$shipped" || fail "$what: the first copy differs from the shipped example"
  echo "saved by the user" >>"$path"
  [ "$(env "$@" bash "$script")" = "$expected" ] || fail "$what: the second run names another file"
  tail -n 1 "$path" | grep -qx "saved by the user" || fail "$what: the second run replaced the user's copy"
}
check "FLOWQUILL_HOME" "$user/home-var/examples/Claims.wfz" FLOWQUILL_HOME="$user/home-var" HOME="$user/h1"
check "XDG_CONFIG_HOME" "$user/xdg/flowquill/examples/Claims.wfz" -u FLOWQUILL_HOME XDG_CONFIG_HOME="$user/xdg" HOME="$user/h2"
check "home" "$user/h3/.config/flowquill/examples/Claims.wfz" -u FLOWQUILL_HOME -u XDG_CONFIG_HOME HOME="$user/h3"
[ "$(sha256sum "$shipped")" = "$before" ] || fail "the shipped example changed"
echo "example copy: made once in each config folder, kept afterwards, shipped file untouched"
