#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Line and branch coverage of the disk store and the level file code when the
# level file fuzzer replays its corpus (no new inputs are made): builds the
# fuzzer with clang's source-based coverage into build-cov/, runs every input
# of fuzz/corpus and the generated levels once, and prints llvm-cov's report
# for the files below. Fails when the disk store (FileStore.cpp and
# FileStoreUnix.cpp) or the level file code (LevelFile.cpp) covers fewer lines
# than MIN_LINES percent (90 by default); DiskIo.cpp (whose read errors no
# fault plan makes) and RecordFile.cpp are reported only.
#
#   scripts/coverage.sh
#   MIN_LINES=0 scripts/coverage.sh      # report only
#   CORPUS=dir scripts/coverage.sh       # another corpus (a fuzz run's)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-cov"
min_lines="${MIN_LINES:-90}"
gated=(platform/FileStore.cpp platform/FileStoreUnix.cpp state/LevelFile.cpp)
files=("${gated[@]}" platform/DiskIo.cpp platform/RecordFile.cpp)
"$root/scripts/deps.sh"

# The compiler cache and the build tool (scripts/buildenv.sh).
. "$root/scripts/buildenv.sh"
murk_generator "$build"
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" \
  -DMURK_BUILD_TESTS=OFF -DMURK_BUILD_BENCH=OFF -DMURK_BUILD_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_levelfile murk_resources

corpus=("$root/fuzz/corpus")
if [ -n "${CORPUS:-}" ]; then
  corpus=("$CORPUS")
fi
levels="$build/Resources/Levels"
[ -d "$levels" ] && corpus+=("$levels")

profiles="$build/coverage"
rm -rf "$profiles" && mkdir -p "$profiles"
# Saves fsync every file: a tmpfs keeps that cheap.
work="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$work"' EXIT
# -runs=0 runs each input once and makes no new ones.
LLVM_PROFILE_FILE="$profiles/fuzz-%p.profraw" TMPDIR="$work" ASAN_OPTIONS=detect_leaks=0 \
  "$build/fuzz_levelfile" -runs=0 -max_len=33000 "${corpus[@]}" 2>&1 | grep -E '^(INFO: seed|#[0-9]+ +(INITED|DONE))' || true

profdata="$(command -v llvm-profdata-14 || command -v llvm-profdata)"
cov="$(command -v llvm-cov-14 || command -v llvm-cov)"
"$profdata" merge -sparse "$profiles"/*.profraw -o "$profiles/fuzz.profdata"
"$cov" report "$build/fuzz_levelfile" -instr-profile="$profiles/fuzz.profdata" >"$profiles/report-all.txt"

# The report names a file by its path below the folder all reported files
# share: relative to the build folder when ccache's base folder made the
# compiler see "../platform/...", else the absolute path less its "/" (once
# the system's headers are in the report too). So a file is found by its
# path's end. Columns of llvm-cov 14's report: the file, then regions,
# functions, lines and branches, each as total, missed and percent.
{
status=0
printf '%-30s %8s %8s %9s %9s\n' file lines missed "lines %" "branch %"
for f in "${files[@]}"; do
  row="$(awk -v f="$f" '$1 == f || substr($1, length($1) - length(f)) == "/" f' "$profiles/report-all.txt" | head -1)"
  if [ -z "$row" ]; then
    echo "coverage.sh: $f is not in the report" >&2
    status=1
    continue
  fi
  read -r _ _ _ _ _ _ _ lines missed line_pct _ _ branch_pct <<<"$row"
  printf '%-30s %8s %8s %9s %9s\n' "$f" "$lines" "$missed" "$line_pct" "$branch_pct"
  case " ${gated[*]} " in *" $f "*) ;; *) continue ;; esac
  if awk -v p="${line_pct%\%}" -v m="$min_lines" 'BEGIN { exit !(p < m) }'; then
    echo "coverage.sh: $f covers ${line_pct} of its lines, under ${min_lines}%" >&2
    status=1
  fi
done
exit "$status"
} | tee "$profiles/report.txt"
exit "${PIPESTATUS[0]}"
