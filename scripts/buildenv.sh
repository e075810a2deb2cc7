# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that configure a build (build.sh, package-check.sh,
# sanitize.sh, coverage.sh), after they set $root to the checkout. Sets
#   launcher:  the CMake arguments that compile through ccache, if it is there;
#   generator: see murk_generator below.
#
# ccache: every path below the checkout is handed to the compiler relative to
# the build folder (CCACHE_BASEDIR) and the working folder is not hashed, so a
# second build folder of this checkout, or another checkout of the same
# commit (a CI clone, a work tree), is served the objects of the first. The
# precompiled headers (cmake/Precompiled.cmake) need the pch_defines and
# time_macros sloppiness, or ccache compiles every file that uses one itself;
# no source file uses __DATE__ or __TIME__. Depend mode takes the headers a
# file read from the compiler's own dependency file instead of running the
# preprocessor once more for each new file, and the inode cache hashes each
# header (a precompiled one is some 300 MB) once per build rather than once
# per file that reads it: on an empty cache the two took a GCC build of
# everything from 362 s to 308 s of compiler time (one without ccache: 302 s).
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true CCACHE_DEPEND=true CCACHE_INODECACHE=true
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros"
fi

# murk_generator <build folder>: sets generator to the CMake arguments that
# choose the build tool: Ninja for a folder not yet configured (a GCC build
# of everything on two cores: 154 s, against 160 s with Make, and its log
# keeps each step's time); a folder configured before keeps the tool it has,
# since CMake refuses to switch one.
murk_generator() {
  generator=()
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
}
