#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and UndefinedBehavior-
# Sanitizer into build-asan/, runs every test suite there, then runs the level
# file fuzzer for a while from the seed corpus. Any sanitizer report fails:
# undefined behaviour aborts (-fno-sanitize-recover), ASan and LeakSanitizer
# abort on their own, and the output is searched for reports as well.
#
#   scripts/sanitize.sh               # FUZZ_SECONDS=60 by default
#   FUZZ_SECONDS=300 scripts/sanitize.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
fuzz_seconds="${FUZZ_SECONDS:-60}"
"$root/scripts/deps.sh"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DMURK_BUILD_TESTS=ON -DMURK_BUILD_BENCH=OFF -DMURK_BUILD_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

log="$build/sanitize.log"
: >"$log"
status=0
(cd "$build" && ctest --output-on-failure -j"$(nproc)") 2>&1 | tee -a "$log" || status=1

# The fuzzer's working corpus starts from the committed seeds and the levels
# the build generated; the fuzzer adds what it finds there, not in the tree.
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
cp "$root"/fuzz/corpus/* "$build"/Resources/Levels/*.mzl "$corpus"/
# Every input is saved with an fsync: a tmpfs makes that cheap.
fuzz_tmp="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
TMPDIR="$fuzz_tmp" "$build/fuzz_levelfile" -max_len=33000 -max_total_time="$fuzz_seconds" \
  -print_final_stats=1 "$corpus" 2>&1 | tee -a "$log" | grep -v '^#[0-9]' || status=1
rm -rf "$fuzz_tmp"

if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Undefined|Leak)' "$log"; then
  echo "sanitize.sh: a sanitizer reported a problem (see $log)" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "sanitize.sh: tests and ${fuzz_seconds} s of fuzzing ran clean under ASan and UBSan"
exit "$status"
