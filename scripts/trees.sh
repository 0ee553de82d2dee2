# Sourced by the test scripts: the configurations of the sanitizer trees and the targets each builds, in one
# place, so that every script that needs a tree reuses the one another script built, and a tree builds only
# what its runs use.
#   configure_asan_tree DIR SAMPLE_DATA_DIR   clang, ASan + UBSan with libFuzzer's instrumentation: the suite,
#                                             the whole-game ASan run and the fuzzers
#   configure_tsan_tree DIR                   ThreadSanitizer (the worker-thread tests and game run)
# Each configures DIR only when it has no build files yet (an ASan tree of another make is made anew).

# The suite, the programs its tests start (dwrun among them, which the whole-game ASan run plays), the fuzzing
# program and its seed maker; no benchmarks, no tools nobody runs there.
asan_targets=(dw-tests dwfuzz fuzzseeds)
# The tests that hand work to another thread, and dwrun for the game run with the time-progress worker.
tsan_tests=(test_game_world_day test_game_world_worker test_game_shell_bgmstress)
tsan_targets=("${tsan_tests[@]}" dwrun)

# One tree serves the ASan suite and the fuzzers: building the code once more for the fuzzers took longer than
# the coverage instrumentation adds to the suite.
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
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDW_SANITIZE=thread -DDW_BUILD_BENCH=OFF \
        -DDW_UNITY_BUILD=ON >/dev/null
}
