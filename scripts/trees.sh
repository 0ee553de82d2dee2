# Sourced by the test scripts: the configurations of the sanitizer trees, in one place so that every script
# that needs a tree reuses the one another script built.
#   configure_asan_tree DIR SAMPLE_DATA_DIR   ASan + UBSan (the suite and the whole-game ASan run)
#   configure_tsan_tree DIR                   ThreadSanitizer (the worker-thread tests and game run)
# Each configures DIR only when it has no build files yet.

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
