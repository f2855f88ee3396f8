#!/usr/bin/env bash
# The program ends cleanly when its display goes away: started under a virtual display that is
# killed once the main window shows, it ends with status 1 and a line on standard error, and no
# signal ends it (no crash, no core).
#   display_loss_test.sh PROGRAM
set -euo pipefail
program="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
server="" studio=""
cleanup() {
  [ -n "$studio" ] && kill -KILL "$studio" 2>/dev/null || true
  [ -n "$server" ] && kill -KILL "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=":$(head -n1 "$work/display")"

mkdir "$work/home"
env QT_QPA_PLATFORM=xcb DISPLAY="$display" FLOWQUILL_HOME="$work/home" "$program" \
  >"$work/stdout" 2>"$work/stderr" &
studio=$!
shown=""
for _ in $(seq 600); do
  kill -0 "$studio" 2>/dev/null || fail "the program ended before its window showed: $(cat "$work/stderr")"
  if xwininfo -display "$display" -root -tree 2>/dev/null | grep -q '"VireoStudio"'; then shown=1; break; fi
  sleep 0.1
done
[ -n "$shown" ] || fail "the program's window never showed"
sleep 1

kill -TERM "$server"
wait "$server" 2>/dev/null || true
server=""
for _ in $(seq 300); do kill -0 "$studio" 2>/dev/null || break; sleep 0.1; done
kill -0 "$studio" 2>/dev/null && fail "the program did not end when its display went away"
status=0
wait "$studio" || status=$?
studio=""
[ "$status" -lt 128 ] || fail "a signal ended the program ($((status - 128))): $(cat "$work/stderr")"
[ "$status" -eq 1 ] || fail "the program ended with status $status, not 1: $(cat "$work/stderr")"
[ -s "$work/stderr" ] || fail "the program said nothing on standard error"
echo "ended with status $status: $(tail -n1 "$work/stderr")"
