#!/usr/bin/env bash
# What each test takes on two cores: runs a built tree's whole suite pinned to cores 0 and 1
# (`taskset -c 0,1 ctest -j2`), prints the ten slowest ctest tests (wall time in the suite, then each run
# again alone on the same two cores for its CPU time of all threads) with the machine's load before and
# after, and with --write records every test's wall time (the longer of the two for the ten), rounded up, in
# cmake/DwTestTimes.cmake, from which the tests' time limits are made (ten times each).
#   scripts/test-times.sh [--write] [--no-cpu] [BUILD_DIR]   (default build; build-asan for the ASan table)
# Other work on the machine slows the figures down: compare them with the load printed beside them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

write=0
cpu=1
dir=build
while [ $# -gt 0 ]; do
    case $1 in
    --write) write=1 ;;
    --no-cpu) cpu=0 ;;
    -*)
        echo "usage: $0 [--write] [--no-cpu] [BUILD_DIR]" >&2
        exit 2
        ;;
    *) dir=$1 ;;
    esac
    shift
done
[ -f "$dir/CTestTestfile.cmake" ] || {
    echo "test-times: $dir is not a configured build tree (scripts/run-tests.sh makes build/)" >&2
    exit 1
}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
pin=(taskset -c 0,1)
load() { cut -d' ' -f1-3 /proc/loadavg; }

work=$(mktemp -d /tmp/dw-test-times.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "test-times: $dir, $(nproc) cores here, load before: $(load)"
start=$SECONDS
rc=0
"${pin[@]}" ctest --test-dir "$dir" -j2 --output-junit "$work/junit.xml" >"$work/ctest.log" 2>&1 || rc=$?
echo "test-times: suite on 2 cores: $((SECONDS - start)) s wall, load after: $(load)"
tail -n 3 "$work/ctest.log" | sed 's/^/  /'
if [ "$rc" != 0 ]; then
    grep -E '\*\*\*|Failed' "$work/ctest.log" | sed 's/^/  /' >&2 || true
    echo "test-times: the suite failed: its times are not recorded" >&2
    exit 1
fi

# name seconds, slowest first
python3 - "$work/junit.xml" >"$work/times.txt" <<'PY'
import sys, xml.etree.ElementTree as ET
cases = [(c.get("name"), float(c.get("time", "0"))) for c in ET.parse(sys.argv[1]).iter("testcase")]
for name, seconds in sorted(cases, key=lambda c: -c[1]):
    print(name, "%.1f" % seconds)
PY

# The command, environment and folder ctest runs a test with, as a shell line.
command_of() {
    ctest --test-dir "$dir" --show-only=json-v1 -R "^$1\$" | python3 -c '
import json, shlex, sys
test = json.load(sys.stdin)["tests"][0]
props = {p["name"]: p["value"] for p in test.get("properties", [])}
env = props.get("ENVIRONMENT", [])
print("cd %s && env %s %s" % (shlex.quote(props.get("WORKING_DIRECTORY", ".")),
      " ".join(shlex.quote(e) for e in env), " ".join(shlex.quote(a) for a in test["command"])))'
}

echo
printf '%-44s %10s %10s %10s\n' "slowest ctest tests" "suite wall" "alone wall" "alone CPU"
head -n 10 "$work/times.txt" | while read -r name seconds; do
    alone="-" used="-"
    if [ "$cpu" = 1 ]; then
        line=$(command_of "$name")
        if "${pin[@]}" /usr/bin/time -f '%e %U %S' -o "$work/time.txt" bash -c "$line" >/dev/null 2>&1; then
            read -r wall user sys <"$work/time.txt"
            alone="${wall} s"
            echo "$name $wall" >>"$work/alone.txt"
            used="$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.1f", u + s }') s"
        else
            alone="failed"
        fi
    fi
    printf '%-44s %8s s %10s %10s\n' "$name" "$seconds" "$alone" "$used"
done
echo "test-times: load at the end: $(load)"

if [ "$write" = 1 ]; then
    # The plain tree's table, or the sanitizer tree's own (its slowdown differs from program to program).
    sanitizer=$(sed -n 's/^DW_SANITIZE:STRING=//p' "$dir/CMakeCache.txt")
    table=DW_TEST_SECONDS${sanitizer:+_$sanitizer}
    # A test run alone as well keeps the longer of its two times.
    cat "$work/times.txt" "$work/alone.txt" 2>/dev/null | python3 -c '
import math, re, sys
table, path = sys.argv[1], sys.argv[2]
seconds = {}
for line in sys.stdin:
    name, value = line.split()
    seconds[name] = max(seconds.get(name, 0), max(1, math.ceil(float(value))))
body = "set(%s\n%s)\n" % (table, "".join("    %s %d\n" % (n, seconds[n]) for n in sorted(seconds)))
text = open(path).read()
old = re.compile(r"^set\(%s\n.*?^\)\n" % table, re.S | re.M)
text = old.sub(lambda m: body, text) if old.search(text) else text + body
open(path, "w").write(text)' "$table" cmake/DwTestTimes.cmake
    echo "test-times: wrote $table in cmake/DwTestTimes.cmake"
fi
