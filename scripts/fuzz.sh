#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, address and undefined-behaviour
# sanitizers) in their own build directory and runs the record-parser fuzzer.
#   FUZZ_RUNS      inputs to try (default 10000000)
#   FUZZ_BUILD_DIR build directory (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
runs=${FUZZ_RUNS:-10000000}

cmake -S . -B "$build_dir" \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DQS_SANITIZE=ON -DQS_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build_dir" -j 4 --target record_parser_fuzz

# New inputs go to the working corpus; the seeds in the repository stay as they are.
corpus="$build_dir/corpus/record_parser"
mkdir -p "$corpus"
start=$(date +%s)
"$build_dir/bin/record_parser_fuzz" -runs="$runs" -max_len=256 -print_final_stats=1 \
  -dict=fuzz/record_parser.dict "$corpus" fuzz/corpus/record_parser
echo "record_parser_fuzz: $runs inputs in $(( $(date +%s) - start )) s"
