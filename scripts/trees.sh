# Sourced by the test scripts: the configurations of the trees and the targets each builds, in one place, so
# that every script that needs a tree reuses the one another script built, and a tree builds only what its
# runs use. Nothing is compiled twice that one tree can serve:
#   configure_plain_tree DIR                  GCC, optimised with line tables: the game, its tools and sample
#                                             data (the whole games, the window tests) and the test programs
#                                             that check more without a sanitizer (ctest label "plain")
#   configure_asan_tree DIR SAMPLE_DATA_DIR   clang, ASan + UBSan with libFuzzer's instrumentation: every test
#                                             program, the whole-game ASan run and the fuzzers
#   configure_tsan_tree DIR                   GCC, ThreadSanitizer: the worker-thread tests and game run
# The ASan tree uses clang, which compiles the test programs in about half the time GCC takes (the TSan tree
# has three of them, and GCC builds it as fast). The plain tree's
# options are set each time (it is the developers' tree too); the others are configured only when DIR has no
# build files yet.

# A compiler cache (CMakeLists.txt uses ccache when it is installed): CI and developers compile the same
# sources again and again, and a tree made anew in the same folder compiles only what changed. Depend mode
# hashes the sources and the headers the compiler named, so a miss costs no second preprocessor run; a fresh
# clone's new file times and the precompiled test header do not stop a hit.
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
