# Sourced by the test scripts: the configurations of the trees and the targets each builds, in one place, so
# that every script that needs a tree reuses the one another script built, and a tree builds only what its
# runs use. Nothing is compiled twice that one tree can serve:
#   configure_plain_tree DIR                  GCC, RelWithDebInfo (line tables): the target dw-plain-tests, that is
#                                             the game, the updater, the tools, the sample data (the whole games,
#                                             the window tests) and the test programs that check more without a
#                                             sanitizer (ctest label "plain")
#   configure_asan_tree DIR SAMPLE_DATA_DIR   clang, ASan + UBSan with libFuzzer's coverage instrumentation: the
#                                             target dw-tests (every test program and the programs the tests
#                                             start, dwrun among them for the whole-game ASan run), the fuzzer
#                                             and its seed maker
#   configure_tsan_tree DIR                   GCC, ThreadSanitizer: its three worker-thread tests and dwrun
# How they are built:
# - Unity builds (-DDW_UNITY_BUILD=ON): each target's sources compile in batches of eight, one compiler run per
#   batch, a third off a fresh build. A developer's tree builds file by file by default, which suits
#   incremental work.
# - One ctest test per test program (-DDW_TEST_PER_PROGRAM=ON here, the default in the sanitizer trees): its
#   tests run in one process; a process per test costs as much again in start-up, and under a sanitizer its
#   start and exit checks cost as much as a test. A default tree runs each test in a process of its own
#   (`ctest -R NAME`).
# - The sanitizer trees compile at -O1 with line tables. The ASan tree uses clang, which compiles the test
#   programs in about half the time GCC takes (the TSan tree has three of them, and GCC builds it as fast).
# - Test programs' own sources compile without optimisation in every tree; in the GCC trees the standard
#   library's and GoogleTest's headers are precompiled once for all of them (clang goes without).
# The plain tree's options are set each time (it is the developers' tree too); the others are configured only
# when DIR has no build files yet. Each script prints the clock time and seconds of its builds and runs.

# A compiler cache (CMakeLists.txt uses ccache when it is installed; scripts/install-deps.sh installs it): CI
# and developers compile the same sources again and again, and a tree made anew in the same folder, as CI's
# fresh clone is, compiles only what changed since the cache last saw it. Depend mode hashes the sources and
# the headers the compiler named, so a miss costs no second preprocessor run; a fresh clone's new file times
# and the precompiled test header do not stop a hit.
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}

plain_targets=(dw-plain-tests)
# The suite, the programs its tests start (dwrun among them, which the whole-game ASan run plays), the fuzzing
# program and its seed maker; no benchmarks, no tools nobody runs there.
asan_targets=(dw-tests dwfuzz fuzzseeds)
fuzz_targets=(dwfuzz fuzzseeds)
# The tests that hand work to another thread, and dwrun for the game run with the time-progress worker.
tsan_tests=(test_game_world_day test_game_world_worker test_game_shell_bgmstress)
tsan_targets=("${tsan_tests[@]}" dwrun)

configure_plain_tree() {
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDW_UNITY_BUILD=ON -DDW_TEST_PER_PROGRAM=ON \
        >/dev/null
}

# One tree serves the ASan suite and the fuzzers: building the code once more for the fuzzers takes longer
# than the coverage instrumentation adds to the suite.
configure_asan_tree() {
    if [ -f "$1/build.ninja" ]; then
        grep -q '^DW_FUZZ:BOOL=ON' "$1/CMakeCache.txt" && return 0
        echo "$1: an ASan tree without the fuzzer (made before the trees were one): made anew"
        rm -rf "$1"
    fi
    CC=clang CXX=clang++ cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDW_SANITIZE=address -DDW_FUZZ=ON \
        -DDW_BUILD_BENCH=OFF -DDW_UNITY_BUILD=ON -DDW_SAMPLE_DATA_DIR="$2" >/dev/null
}

configure_tsan_tree() {
    [ -f "$1/build.ninja" ] && return 0
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDW_SANITIZE=thread \
        -DDW_BUILD_BENCH=OFF -DDW_UNITY_BUILD=ON >/dev/null
}
