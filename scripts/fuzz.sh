#!/usr/bin/env bash
# Runs the fuzz targets of the sanitizer build (build-asan/fuzz, built by scripts/test.sh) for a
# bounded time each, from the seeds kept in tests/fuzz/corpus. Inputs found meanwhile are kept in
# build-asan/fuzz-corpus; an input that fails a check is kept in build-asan/fuzz-echecs.
#   scripts/fuzz.sh [SECONDS [TARGET...]]     default: 5 seconds each, every target
# e.g. scripts/fuzz.sh 600 arbrecfg posini   (targets: the fuzz_* programs, without "fuzz_")
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizers.sh
if ! compgen -G "build-asan/fuzz/fuzz_*" >/dev/null; then
    echo "No fuzz target in build-asan/fuzz: run ./scripts/test.sh first." >&2
    exit 1
fi
secondes="${1:-5}"
shift || true
cibles=("$@")
if [ ${#cibles[@]} -eq 0 ]; then
    for programme in build-asan/fuzz/fuzz_*; do
        cibles+=("${programme##*/fuzz_}")
    done
fi
mkdir -p build-asan/fuzz-echecs
echecs=0
for cible in "${cibles[@]}"; do
    mkdir -p "build-asan/fuzz-corpus/$cible"
    journal="build-asan/fuzz-echecs/$cible.log"
    options=()
    case "$cible" in
    arbrecfg | posini | nombre | saisie) options+=(-dict=tests/fuzz/nombres.dict) ;;
    esac
    if build-asan/fuzz/"fuzz_$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="build-asan/fuzz-echecs/$cible-" "${options[@]}" \
        "build-asan/fuzz-corpus/$cible" "tests/fuzz/corpus/$cible" >"$journal" 2>&1; then
        echo "fuzz_$cible: $(grep -E '^Done [0-9]+ runs' "$journal" | cut -d' ' -f2) inputs, no failure"
    else
        echo "fuzz_$cible: FAILED (see $journal)"
        tail -n 40 "$journal"
        echecs=1
    fi
done
exit "$echecs"
