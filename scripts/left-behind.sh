# Sourced by the test scripts: a test writes only into a temporary folder of its own. Around a test run,
#   note_tree_state DIST      notes what the sources show (git status, ignored files too, the build trees
#                             aside) and what the sample data folder DIST holds (names and contents)
#   check_nothing_left_behind NAME   fails when either changed since, listing what did; under CI (a fresh
#                             clone) git status must show nothing at all
# Run from the repository's top folder.

sources_state() {
    git rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0
    git status --porcelain --ignored | grep -v '^!! build[^/]*/$' || true
}

dist_state() {
    [ -d "$1" ] || return 0
    (cd "$1" && find . -printf '%y %p\n' | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z |
        xargs -0 -r sha1sum)
}

note_tree_state() {
    left_behind_dist=$1
    left_behind_sources=$(sources_state)
    left_behind_data=$(dist_state "$left_behind_dist")
}

check_nothing_left_behind() {
    local sources data
    sources=$(sources_state)
    data=$(dist_state "$left_behind_dist")
    if [ "$sources" != "$left_behind_sources" ]; then
        echo "$1: the tests changed what the sources show (git status before, after):" >&2
        diff <(echo "$left_behind_sources") <(echo "$sources") >&2 || true
        return 1
    fi
    if [ -n "${CI:-}" ] && [ -n "$sources" ]; then
        echo "$1: a fresh clone's git status shows files after the tests:" >&2
        echo "$sources" >&2
        return 1
    fi
    if [ "$data" != "$left_behind_data" ]; then
        echo "$1: the tests changed $left_behind_dist, which holds only what the build put there:" >&2
        diff <(echo "$left_behind_data") <(echo "$data") >&2 || true
        return 1
    fi
}
