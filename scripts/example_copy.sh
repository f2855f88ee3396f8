#!/usr/bin/env bash
# Prints the path of the user's own copy of the shipped example, making it on first use: the
# copy lives in the examples folder of the config folder (the folder the designer keeps its
# settings in), so that what the user saves there never touches the shipped file.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ -n "${FLOWQUILL_HOME:-}" ]; then
  config="$FLOWQUILL_HOME"
elif [ -n "${XDG_CONFIG_HOME:-}" ]; then
  config="$XDG_CONFIG_HOME/flowquill"
else
  config="$HOME/.config/flowquill"
fi
copy="$config/examples/Claims.wfz"
if [ ! -e "$copy" ]; then
  mkdir -p "$config/examples"
  cp "$top/data/examples/Claims.wfz" "$copy"
fi
printf '%s\n' "$copy"
