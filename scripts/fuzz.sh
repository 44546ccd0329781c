#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own folder and runs each for FUZZ_SECONDS
# (default 60) from the seed corpus under tests/fuzz/corpus; exits 1 when any target finds a fault.
set -euo pipefail

seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}
build=build/fuzz
targets=(ProgressJson ProgressBinary Content RichText)

bash scripts/deps.sh fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O2 -g" \
  -DPETRI_FUZZ=ON > /dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz-}"

# Real names from the content help the loader's fuzzer past "unknown kind" quickly.
python3 scripts/fuzz_dict.py content "$build/Content.dict"

# The progress targets write a file per run: keep that in memory when the system can.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

failed=()
for target in "${targets[@]}"; do
  # New inputs go to the build folder; the kept seeds are only read.
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  log="$build/logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  dictionary=()
  case "$target" in
    Content) dictionary=(-dict="$build/Content.dict") ;;
    RichText) dictionary=(-dict=tests/fuzz/RichText.dict) ;;
  esac
  echo "fuzz: $target for ${seconds} s"
  status=0
  "$build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${dictionary[@]}" -artifact_prefix="$findings/" "$corpus" "tests/fuzz/corpus/$target" > "$log" 2>&1 || status=$?
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  units=$(grep -o 'corp: [0-9]*/[0-9a-zA-Z]*' "$log" | tail -n 1 | cut -d' ' -f2 || true)
  echo "fuzz: $target: ${rate:-?} executions/s, corpus ${units:-?} (inputs/bytes); log $log"
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    grep -E '^==[0-9]+==ERROR|runtime error|fuzz invariant broken|Test unit written to' "$log" | head -n 5 || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]}; fix them and keep each input under tests/fuzz/regressions/<target>/" >&2
  exit 1
fi
