# Sourced by the test scripts: the options of every sanitizer run they make, in one place, as VAR=VALUE words
# for `export` or `env`.
# intercept_tls_get_addr=0: runtimes before LLVM 17 (clang 14's, GCC 12's) read a dynamic TLS block's bounds
# from a header glibc dropped in 2.19, so the exit leak check may scan garbage and die. Drop it at LLVM 17+.
sanitizer_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
asan_environment=(
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
    "LSAN_OPTIONS=suppressions=$sanitizer_scripts/lsan.supp:print_suppressions=0"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
)
tsan_environment=(TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:intercept_tls_get_addr=0)
