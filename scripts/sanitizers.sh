# Sourced by the scripts that run the sanitizer build (build-asan): how its checks report.
# Any finding ends the program with an error (the build also has -fno-sanitize-recover=all).
# Leaks are looked for, except those that come from Qt and the system libraries, which are not
# built with the sanitizers (see scripts/lsan.supp).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}"
