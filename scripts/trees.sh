# Sourced by the test scripts: the configurations of the sanitizer and fuzz trees and the targets each builds,
# in one place, so that every script that needs a tree reuses the one another script built, and a tree
# builds only what its runs use.
#   configure_asan_tree DIR SAMPLE_DATA_DIR   ASan + UBSan (the suite and the whole-game ASan run)
#   configure_tsan_tree DIR                   ThreadSanitizer (the worker-thread tests and game run)
#   configure_fuzz_tree DIR                   clang, libFuzzer instrumentation, ASan + UBSan (the fuzzers)
# Each configures DIR only when it has no build files yet.

# The suite, the programs its tests start (dwrun among them, which the whole-game ASan run plays); no
# benchmarks, no tools nobody runs there.
asan_targets=(dw-tests)
# The tests that hand work to another thread, and dwrun for the game run with the time-progress worker.
tsan_tests=(test_game_world_day test_game_world_worker test_game_shell_bgmstress)
tsan_targets=("${tsan_tests[@]}" dwrun)
# The fuzzing program and the seed maker.
fuzz_targets=(dwfuzz fuzzseeds)

configure_asan_tree() {
    [ -f "$1/build.ninja" ] && return 0
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDW_SANITIZE=address -DDW_BUILD_BENCH=OFF \
        -DDW_UNITY_BUILD=ON -DDW_SAMPLE_DATA_DIR="$2" >/dev/null
}

configure_tsan_tree() {
    [ -f "$1/build.ninja" ] && return 0
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDW_SANITIZE=thread -DDW_BUILD_BENCH=OFF \
        -DDW_UNITY_BUILD=ON >/dev/null
}

configure_fuzz_tree() {
    [ -f "$1/build.ninja" ] && return 0
    CC=clang CXX=clang++ cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDW_FUZZ=ON -DDW_BUILD_BENCH=OFF \
        -DDW_UNITY_BUILD=ON >/dev/null
}
