#!/usr/bin/env bash
# Runs one libFuzzer harness.
#
#   run_harness.sh run BINARY NAME SECONDS WORK [fresh]
#       Fuzzes for SECONDS from the seeds of NAME (the files of fuzz/corpus/NAME and those its
#       seeds.list names) and its regression inputs. New inputs go to WORK/corpus, which a later
#       run starts from again unless "fresh" is given; crashes go to WORK/crashes; the output
#       goes to WORK/log and stdout. Fails when the harness finds a fault.
#   run_harness.sh regressions BINARY NAME
#       Runs every saved regression input of NAME (fuzz/regressions/NAME) once.
#   run_harness.sh all BINDIR SECONDS WORKROOT JOBS
#       Runs every harness BINDIR/*_fuzz for SECONDS, JOBS at once, each in WORKROOT/NAME with
#       its output only in its log, then prints each one's executions and coverage. Fails when
#       any harness found a fault.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
mode="$1" binary="$2" name="${3:-}"
# Reports name functions and lines where the symbolizer is installed.
symbolizer=/usr/lib/llvm-16/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer" UBSAN_SYMBOLIZER_PATH="$symbolizer"

# The last status line of a run's log and its count of executions.
summarise() {
  local log="$1/log" status
  status="$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)"
  printf '%-10s executions %s; last: %s\n' "$(basename "$1")" \
    "$(grep -oE 'number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')" "${status:-none}"
}

# The files seeds.list names: one path or glob from the repository's top per line, "#" comments.
listed_seeds() {
  local list="$here/corpus/$name/seeds.list" line
  [ -f "$list" ] || return 0
  while IFS= read -r line; do
    line="${line%%#*}"
    line="$(echo "$line" | xargs)"
    [ -n "$line" ] || continue
    (cd "$root" && compgen -G "$line") || { echo "seeds.list of $name names nothing: $line" >&2; exit 1; }
  done <"$list"
}

case "$mode" in
  run)
    seconds="$4" work="$5"
    [ "${6:-}" = fresh ] && rm -rf "$work/corpus"
    rm -rf "$work/seeds"
    mkdir -p "$work/seeds" "$work/corpus" "$work/crashes"
    find "$here/corpus/$name" -maxdepth 1 -type f ! -name seeds.list -exec cp {} "$work/seeds/" \;
    while IFS= read -r listed; do
      # Flattened names keep seeds of the same name from different folders apart.
      cp "$root/$listed" "$work/seeds/$(echo "$listed" | tr / _)"
    done < <(listed_seeds)
    dirs=("$work/corpus" "$work/seeds")
    [ -d "$here/regressions/$name" ] && dirs+=("$here/regressions/$name")
    "$binary" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/crashes/" "${dirs[@]}" 2>&1 | tee "$work/log"
    exit "${PIPESTATUS[0]}"
    ;;
  regressions)
    inputs=()
    [ -d "$here/regressions/$name" ] && mapfile -t inputs < <(find "$here/regressions/$name" -type f | sort)
    if [ ${#inputs[@]} -eq 0 ]; then
      echo "$name: no regression inputs"
      exit 0
    fi
    exec "$binary" -timeout=30 -rss_limit_mb=2048 "${inputs[@]}"
    ;;
  all)
    bindir="$2" seconds="$3" workroot="$4" jobs="$5"
    mkdir -p "$workroot"
    find "$bindir" -maxdepth 1 -name '*_fuzz' -type f | sort | xargs -P "$jobs" -I{} sh -c \
      'n="$(basename "$1" _fuzz)"; "$0" run "$1" "$n" "$2" "$3/$n" >/dev/null 2>&1 || echo "$n found a fault: see $3/$n/log"' \
      "$0" {} "$seconds" "$workroot" | tee "$workroot.faults"
    for dir in "$workroot"/*/; do summarise "${dir%/}"; done
    [ ! -s "$workroot.faults" ]
    ;;
  *)
    echo "usage: $0 run BINARY NAME SECONDS WORK [fresh] | regressions BINARY NAME" >&2
    exit 2
    ;;
esac
