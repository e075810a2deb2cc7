#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with clang under AddressSanitizer and UndefinedBehavior-
# Sanitizer into build-asan/, runs every test suite there and, at the same
# time, the level file fuzzer for a while from the seed corpus (the fuzzers'
# output follows the suites'). Any sanitizer report fails:
# undefined behaviour aborts (-fno-sanitize-recover), ASan and LeakSanitizer
# abort on their own, and the output is searched for reports as well.
#
#   scripts/sanitize.sh               # FUZZ_SECONDS=60 by default
#   FUZZ_SECONDS=300 scripts/sanitize.sh
#   scripts/sanitize.sh --build-only  # the build alone (CI builds it beside
#                                     # the package check, then runs this)
#
# Also the run file fuzzer (recorded runs: the decoder, and each run it
# accepts played in a session) for FUZZ_RUN_SECONDS, 30 by default, after
# the suites, and the level pack fuzzer (the pack file reader and the listing
# of packs) for FUZZ_PACK_SECONDS, 15 by default, from the packs the build
# lays out, after the level file fuzzer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
fuzz_seconds="${FUZZ_SECONDS:-60}"
fuzz_run_seconds="${FUZZ_RUN_SECONDS:-30}"
fuzz_pack_seconds="${FUZZ_PACK_SECONDS:-15}"
"$root/scripts/deps.sh"

# The compiler cache and the build tool (scripts/buildenv.sh).
. "$root/scripts/buildenv.sh"
murk_generator "$build"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DMURK_BUILD_TESTS=ON -DMURK_BUILD_BENCH=OFF -DMURK_BUILD_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
[ "${1:-}" = "--build-only" ] && exit 0

# Reports go to files as well as failing the process, so a report is seen even
# where a test's own output is not (a child process).
reports="$build/sanitizer-reports"
rm -rf "$reports" && mkdir -p "$reports"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export QT_QPA_PLATFORM=offscreen

log="$build/sanitize.log"
: >"$log"
status=0

# The three fuzzers and the test suites share the two cores in two lanes,
# which end about together:
#   the level file fuzzer, then the level pack fuzzer  (60 s + 15 s);
#   the test suites, then the run file fuzzer          (about 40 s + 30 s).
# Each fuzzer is one process on one core and the suites run one at a time,
# so each has a core to itself, where one after the other left a core idle
# throughout. A fuzzer's output goes to build-asan/<fuzzer>.log, printed
# after the suites'.
fuzz_tmp="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
# A fuzzer still running when the script stops early is ended with it.
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$fuzz_tmp"' EXIT

# The level file fuzzer's working corpus starts from the committed seeds and
# the levels the build generated; the fuzzer adds what it finds there, not in
# the tree. Every input is saved with an fsync: a tmpfs makes that cheap.
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
cp "$root"/fuzz/corpus/* "$build"/Resources/Levels/*.mzl "$corpus"/
# The heap the fuzzer holds stays at about 25 MB. What grew was ASan's
# quarantine of freed memory (256 MB by default), which each input fills with
# copy buffers and 256 KiB reads of sparse files: 32 MB still holds the frees
# of many inputs back. Freed chunks go back to the system every half second,
# or ASan's allocator keeps them mapped and RSS creeps on (two ten-minute
# runs: 1.48x of the first minute's RSS without it, 1.24x with it). With that, the RSS
# limit stops a run that accumulates.
TMPDIR="$fuzz_tmp" ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=32:allocator_release_to_os_interval_ms=500" \
  "$build/fuzz_levelfile" -max_len=33000 -max_total_time="$fuzz_seconds" -rss_limit_mb=512 \
  -dict="$root/fuzz/levelfile.dict" -print_final_stats=1 -artifact_prefix="$build/" "$corpus" \
  >"$build/fuzz_levelfile.log" 2>&1 &
level_pid=$!

# The suites run one at a time, and a failing suite fails the script: no test
# waits on the wall clock, so a failure under the sanitizers' slowdown is a
# fault, not bad luck, and a second try would only hide an intermittent one.
(cd "$build" && ctest --output-on-failure) 2>&1 | tee -a "$log" || status=1

run_corpus="$build/fuzz-corpus-runs"
mkdir -p "$run_corpus"
cp "$root"/fuzz/corpus-runs/* "$run_corpus"/
ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=32:allocator_release_to_os_interval_ms=500" \
  "$build/fuzz_runfile" -max_total_time="$fuzz_run_seconds" -rss_limit_mb=512 -print_final_stats=1 \
  -artifact_prefix="$build/" "$run_corpus" >"$build/fuzz_runfile.log" 2>&1 &
run_pid=$!

wait "$level_pid" || status=1
pack_corpus="$build/fuzz-corpus-packs"
mkdir -p "$pack_corpus"
cp "$build"/Resources/Levels/*.mzp "$pack_corpus"/
"$build/fuzz_levelpack" -max_total_time="$fuzz_pack_seconds" -rss_limit_mb=512 -print_final_stats=1 \
  -artifact_prefix="$build/" "$pack_corpus" >"$build/fuzz_levelpack.log" 2>&1 &
pack_pid=$!
wait "$run_pid" || status=1
wait "$pack_pid" || status=1
for fuzzer in fuzz_levelfile fuzz_runfile fuzz_levelpack; do
  echo "== $fuzzer"
  grep -v '^#[0-9]' "$build/$fuzzer.log" || true
  cat "$build/$fuzzer.log" >>"$log"
done

if compgen -G "$reports/*" >/dev/null || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
  cat "$reports"/* 2>/dev/null || true
  echo "sanitize.sh: a sanitizer reported a problem (see $reports and $log)" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "sanitize.sh: tests, ${fuzz_seconds} s of level file, ${fuzz_run_seconds} s of run file and ${fuzz_pack_seconds} s of level pack fuzzing ran clean under ASan and UBSan"
exit "$status"
