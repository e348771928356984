#!/usr/bin/env bash
# Checks that the layers include only downward, sets up the machine, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, the smoke run and the window census, then builds the fuzz
# targets with clang and runs each one briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/verifica_camadas.sh
bash tools/setup.sh
jobs=$(nproc)

# Line tables are all a sanitizer's stack trace needs; full debug information doubled the objects and the
# link time. lld links the sanitized test programs in a fraction of ld's time.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVH_SANITIZE=ON -DVH_BENCH=ON \
      -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
cmake --build build-test -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
ctest --test-dir build-test --output-on-failure -j "$jobs"
bash tools/verifica_html.sh build-test/tests/test_output_html
bash tools/smoke.sh build-test
# The window census fails the run at the end, after the fuzz targets have had their say too.
censo=0
bash tools/censo.sh build-test || censo=1

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DVH_FUZZ=ON -DVH_TESTS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1" \
      -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
cmake --build build-fuzz -j "$jobs" --target fuzz_todos
segundos=${VH_FUZZ_SECONDS:-60}
# Every reader of outside files has its target; one that did not build is a failure, not a skip.
alvos=()
for fonte in fuzz/fuzz_*.cpp; do
  alvo=build-fuzz/fuzz/$(basename "$fonte" .cpp)
  if [ ! -f "$alvo" ] || [ ! -x "$alvo" ]; then
    echo "fuzz target $alvo is missing" >&2
    exit 1
  fi
  alvos+=("$alvo")
done
# The targets run side by side, each for the same time; their reports are printed in order afterwards.
relatorios=$(mktemp -d)
for alvo in "${alvos[@]}"; do
  nome=$(basename "$alvo")
  (
    corpus=$(mktemp -d)
    semente="fuzz/corpus/${nome#fuzz_}"
    [ -d "$semente" ] && cp -r "$semente"/. "$corpus"/
    status=0
    "$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" \
      > "$relatorios/$nome.txt" 2>&1 || status=$?
    rm -rf "$corpus"
    echo "$status" > "$relatorios/$nome.rc"
  ) &
done
wait
falhou=0
for alvo in "${alvos[@]}"; do
  nome=$(basename "$alvo")
  echo "== $nome for ${segundos}s"
  tail -n 15 "$relatorios/$nome.txt" 2>/dev/null || true
  [ "$(cat "$relatorios/$nome.rc" 2>/dev/null)" = 0 ] || { echo "$nome failed"; falhou=1; }
done
rm -rf "$relatorios"
if [ "$censo" != 0 ]; then
  echo "the window census failed; its lines other than OK:"
  cat build-test/censo/falhas.txt 2>/dev/null || true
  falhou=1
fi
exit "$falhou"
