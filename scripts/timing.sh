# Sourced by the test scripts: `timed NAME COMMAND...` runs COMMAND, then prints the clock time, NAME and
# the seconds it took (with the exit code when it failed), so that a CI log shows where its time goes.
timed() {
    local name=$1 start rc=0 note=""
    shift
    start=$(date +%s)
    "$@" || rc=$?
    [ "$rc" = 0 ] || note=" (exit $rc)"
    echo "[$(date +%T)] $name: $(($(date +%s) - start)) s$note"
    return "$rc"
}
