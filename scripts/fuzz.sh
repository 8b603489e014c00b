#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and runs each for a while.
#   scripts/fuzz.sh BUILD_DIR SECONDS [TARGET...]     targets: save prefs settings ... (all)
# Each target starts from its seeds (tests/fuzz/seeds/<target>: the real files' shapes and
# every input a run has found) and the real files of the assets it reads; what it learns is
# kept in BUILD_DIR/corpus/<target>, what it finds in BUILD_DIR/findings. A finding fails the run:
# keep its input in tests/fuzz/seeds/<target> once it is mended.
set -euo pipefail
dir=${1:?build folder}
seconds=${2:?seconds per target}
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed (libFuzzer comes with it)" >&2
  exit 2
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOWERKIN_FUZZ=ON -DTOWERKIN_TESTS=OFF -DTOWERKIN_BENCH=OFF ${CMAKE_FLAGS:-} >/dev/null
cmake --build "$dir" --target fuzz_targets -j "${JOBS:-$(nproc)}"

# The real files each target reads, beside its seeds.
real_files() {
  case $1 in
    settings) echo "$root"/assets/config/*.json ;;
    level) echo "$root"/assets/LevelData/*.json ;;
    piece) echo "$root"/assets/Characters/*.json ;;
    figure) echo "$root"/assets/skeletons/*.json ;;
    sound) echo "$root"/assets/sounds/*.wav ;;
  esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$f" .cpp)
    targets+=("${name#fuzz_}")
  done
fi

mkdir -p "$dir/findings"
failed=()
for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  mkdir -p "$corpus"
  for f in $(real_files "$t"); do cp -n "$f" "$corpus/"; done
  seeds=()
  [ -d "$root/tests/fuzz/seeds/$t" ] && seeds=("$root/tests/fuzz/seeds/$t")
  echo "== fuzz_$t for ${seconds}s"
  # -timeout: an input that takes seconds is a finding (a quadratic parse, a search that
  # never ends); -rss_limit_mb: so is one that makes the game ask for gigabytes.
  if ! "$dir/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/findings/$t-" \
      "$corpus" "${seeds[@]}" 2>"$dir/fuzz_$t.log"; then
    failed+=("$t")
    tail -n 40 "$dir/fuzz_$t.log" >&2
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE' "$dir/fuzz_$t.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]} (inputs in $dir/findings)" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran ${seconds}s each without a finding"
