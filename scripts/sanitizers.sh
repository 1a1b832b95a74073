# Sourced by the scripts that run the sanitizer build (build-asan): how its checks report.
# Any finding ends the program with an error (the build also has -fno-sanitize-recover=all).
# Leaks are looked for too: Qt, which is not built with the sanitizers, keeps its own allocations
# reachable until the end, so none of them is reported and no suppression is needed.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
