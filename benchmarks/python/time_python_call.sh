#!/usr/bin/env bash
# Times the Python call against the programs' whole run on the same answers
# and settings, as benchmarks/analysis/time_r_call.sh does for R: the first
# 12000 cases (tessam's capacity) of the large set of gen_patterns.py, the
# generator of the shared benchmark data, as answers (each case's codes are
# those of its pattern), complete under the large set's settings (squared
# Euclidean, 2 to 10 clusters, 10 repetitions); and its first 9000 cases
# with 10% of the answers missing under Tanimoto (2 to 5 clusters). The
# programs' run is tessam and then korveld in a folder that csvprep made;
# the Python call is korveld.cluster_answers() on the same answers, read
# beforehand. Both on 2 relocation threads, taking turns, RUNS times each;
# prints the median wall and CPU times (user and system, all threads) and
# the ratios Python / programs of the medians, which are to stay at 1.1 or
# below. On a busy machine the CPU times are the steadier measure.
#
# usage: time_python_call.sh BUILD [GENERATOR [RUNS]]
#   BUILD      a build folder holding csvprep/csvprep, tessam/tessam and
#              korveld/korveld (a Release build, as make run makes)
#   GENERATOR  gen_patterns.py [../shared/bench/gen_patterns.py from the root]
#   RUNS       timed runs of each [5]
# The package is installed from python/ into a temporary virtual
# environment over Debian's Python first.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
generator=$(realpath "${2:-$root/../shared/bench/gen_patterns.py}")
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python=/usr/bin/python3
"$python" -m venv --system-site-packages "$work/venv"
"$work/venv/bin/pip" install --quiet --no-build-isolation --no-index "$root/python"

# answers.csv of the first cases of the large set: a header of items
# q1..qL, then the codes of every case's pattern, empty where missing.
make_answers() {
  local folder=$1 cases=$2 missing=$3
  "$python" "$generator" "$folder/set" --size large --cases "$cases" --missing "$missing" \
    >/dev/null
  "$python" - "$folder/set" "$folder/answers.csv" <<'PY'
import sys
set_folder, out = sys.argv[1], sys.argv[2]
patterns = [line.rstrip("\r\n")[4:] for line in open(f"{set_folder}/patterns.txt", newline="")]
with open(out, "w") as f:
    f.write(",".join(f"q{j + 1}" for j in range(len(patterns[0]))) + "\n")
    for line in open(f"{set_folder}/patnums.txt", newline=""):
        codes = patterns[int(line) - 1]
        f.write(",".join("" if c == "*" else c for c in codes) + "\n")
PY
}

# The median of the numbers on standard input.
median() { sort -g | awk '{t[NR] = $1} END {printf "%.3f", t[int((NR + 1) / 2)]}'; }

time_job() {
  local name=$1 cases=$2 missing=$3 idist=$4 nc1=$5 nc2=$6 distance=$7
  local folder=$work/job$((++jobs))
  mkdir -p "$folder"
  make_answers "$folder" "$cases" "$missing"
  "$build/csvprep/csvprep" --folder "$folder/run" --idist "$idist" --nc1 "$nc1" --nc2 "$nc2" \
    --nmax 10 "$folder/answers.csv" >/dev/null
  cat >"$folder/call.py" <<PY
import time
import numpy as np
import korveld
x = np.genfromtxt("$folder/answers.csv", delimiter=",", skip_header=1)
wall, cpu = time.perf_counter(), time.process_time()
result = korveld.cluster_answers(x, k=range($nc1, $nc2 + 1), distance="$distance", nrep=10)
print(time.perf_counter() - wall, time.process_time() - cpu)
PY
  local p_wall=() p_cpu=() y_wall=() y_cpu=()
  for ((r = 0; r < runs; ++r)); do
    local times wall cpu
    # The two programs' wall and CPU times, added.
    times=$(cd "$folder/run" && for program in tessam korveld; do
      KORVELD_THREADS=2 /usr/bin/time -f '%e %U %S' "$build/$program/$program" 2>&1 >/dev/null |
        tail -n 1
    done | awk '{w += $1; c += $2 + $3} END {print w, c}')
    read -r wall cpu <<<"$times"
    p_wall+=("$wall") p_cpu+=("$cpu")
    read -r wall cpu < <(cd "$work" && KORVELD_THREADS=2 "$work/venv/bin/python" "$folder/call.py")
    y_wall+=("$wall") y_cpu+=("$cpu")
  done
  local pw pc yw yc
  pw=$(printf '%s\n' "${p_wall[@]}" | median)
  pc=$(printf '%s\n' "${p_cpu[@]}" | median)
  yw=$(printf '%s\n' "${y_wall[@]}" | median)
  yc=$(printf '%s\n' "${y_cpu[@]}" | median)
  printf '| %s | %s / %s | %s / %s | %.2f / %.2f |\n' "$name" "$pw" "$pc" "$yw" "$yc" \
    "$(echo "$yw / $pw" | bc -l)" "$(echo "$yc / $pc" | bc -l)"
}

echo "| job | programs: wall / CPU s | Python call: wall / CPU s | ratio Python / programs: wall / CPU |"
echo "|---|---|---|---|"
jobs=0
time_job "12000 cases, complete, IDIST 4, NC 2-10" 12000 0.0 4 2 10 squared
time_job "9000 cases, 10% missing, IDIST 1, NC 2-5" 9000 0.1 1 2 5 tanimoto
