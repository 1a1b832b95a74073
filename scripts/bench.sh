#!/usr/bin/env bash
# Speed and memory of Bolvane and Alerte against their floors (small Qt + QtSql programs doing
# the same queries and filling the same list), on kits this script builds itself.
#
#   scripts/bench.sh [rows…]      default: 1000 10000 100000
#
# Environment: BUILD (build folder, default build), RUNS (runs per median, default 5),
# UPGRADE_ROWS (rows of the old kit, default 200000). Needs /usr/bin/time (package "time").
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
runs=${RUNS:-5}
upgrade_rows=${UPGRADE_ROWS:-200000}
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1000 10000 100000)

export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target Alerte fabriquer_kit plancher_bolvane plancher_alerte \
    bolvane_jusqua_liste alerte_jusqua_question bench_demarrage bench_copie >/dev/null

bench=$build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# Autostart entries are read, never written, by these runs; keep them away from the user's.
export XDG_CONFIG_HOME=$work/xdg XDG_CONFIG_DIRS=$work/xdg-system

# kit NAME ROWS KIND: an application folder with the programs and CheminData.cfg, and its data
# folder holding Bolvane.mdb. Prints the application folder.
kit() {
    local dir=$work/$1
    mkdir -p "$dir/app" "$dir/DataBolvane"
    "$bench/fabriquer_kit" "$dir/DataBolvane/Bolvane.mdb" "$2" "$3"
    printf '"%s"\r\n' "$dir/DataBolvane" >"$dir/app/CheminData.cfg"
    cp "$build/bin/Alerte" "$bench/bolvane_jusqua_liste" "$bench/alerte_jusqua_question" "$dir/app/"
    echo "$dir"
}

# Median wall time in seconds of RUNS runs of a command.
median_time() {
    local times=() start end
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
        end=$(date +%s%N)
        times+=($((end - start)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.4f", a[int((NR+1)/2)]/1e9}'
}

# Peak resident memory in MB of one run of a command.
peak_mb() {
    /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1
    awk '{printf "%.1f", $1/1024}' "$work/rss"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.4f", a - b}'; }

line() { # measure program floor unit goal
    printf '%-78s program %9s %s   floor %9s %s   ratio %5s×   (goal ≤ %s×)\n' \
        "$1" "$2" "$4" "$3" "$4" "$(ratio "$2" "$3")" "$5"
}

echo "Building kits…"
one=$(kit one 1 courant)
start_prog_1=$(median_time "$one/app/bolvane_jusqua_liste")
start_floor_1=$(median_time "$bench/plancher_bolvane" "$one/DataBolvane/Bolvane.mdb")

for n in "${sizes[@]}"; do
    k=$(kit "courant$n" "$n" courant)
    s=$(kit "sain$n" "$n" sain)
    echo
    echo "== $n rows (median of $runs runs) =="
    line "Alerte, whole process, nothing to report" \
        "$(median_time "$s/app/Alerte" auto)" \
        "$(median_time "$bench/plancher_alerte" "$s/DataBolvane/Bolvane.mdb")" s 1.5
    line "Alerte, until its question shows" \
        "$(median_time "$k/app/alerte_jusqua_question")" \
        "$(median_time "$bench/plancher_alerte" "$k/DataBolvane/Bolvane.mdb" --sans-question)" s 1.5
    prog=$(minus "$(median_time "$k/app/bolvane_jusqua_liste")" "$start_prog_1")
    floor=$(minus "$(median_time "$bench/plancher_bolvane" "$k/DataBolvane/Bolvane.mdb")" \
        "$start_floor_1")
    line "Bolvane, start to main window listing the whole kit, above the 1-row start" \
        "+$prog" "+$floor" s 1.5
    line "Bolvane peak memory" "$(peak_mb "$k/app/bolvane_jusqua_liste")" \
        "$(peak_mb "$bench/plancher_bolvane" "$k/DataBolvane/Bolvane.mdb")" MB 1.2
    line "Alerte peak memory (nothing to report)" "$(peak_mb "$s/app/Alerte" auto)" \
        "$(peak_mb "$bench/plancher_alerte" "$s/DataBolvane/Bolvane.mdb")" MB 1.5
    rm -rf "$k" "$s"
done

csv_time() { # CSV of Google Benchmark, benchmark name prefix: its real time
    awk -F, -v n="\"$2" 'index($1, n) == 1 {print $3; exit}' "$1"
}

largest=${sizes[-1]}
echo
echo "== In process, Google Benchmark: main window built and listing, 1 and $largest rows =="
"$bench/bench_demarrage" --lignes="$largest" --benchmark_format=csv \
    >"$work/demarrage.csv" 2>/dev/null
p1=$(csv_time "$work/demarrage.csv" "Programme/1/")
pn=$(csv_time "$work/demarrage.csv" "Programme/$largest/")
f1=$(csv_time "$work/demarrage.csv" "Plancher/1/")
fn=$(csv_time "$work/demarrage.csv" "Plancher/$largest/")
line "Bolvane in process, main window listing the whole kit, above the 1-row kit" \
    "+$(minus "$pn" "$p1")" "+$(minus "$fn" "$f1")" ms 1.5

echo
echo "== Upgrade of a $upgrade_rows-row old kit (Google Benchmark, in process) =="
"$bench/bench_copie" --lignes="$upgrade_rows" --benchmark_format=csv \
    >"$work/copie.csv" 2>/dev/null
line "Upgrade copy against INSERT … SELECT of the same rows in one transaction" \
    "$(csv_time "$work/copie.csv" "Programme")" "$(csv_time "$work/copie.csv" "Plancher")" ms 3
