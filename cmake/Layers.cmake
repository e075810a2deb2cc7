# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One static library per source folder, and a build that refuses an include
# running back up the layers.
#
# Includes are written from the source root ("state/MurkMod.h"). Rather than
# the whole source root, each library sees an include root of its own in the
# build tree that holds links to its own folder and the folders below it, and
# nothing else: "game/GForm.h" from designer/ finds no file and the build
# stops there. A relative include ("../game/GForm.h") would slip past this;
# scripts/check-includes.sh forbids those.
#
# murk_layer(<folder> [BELOW <folders...>] [LINK <libraries...>])
#   makes the library murk_<folder>; BELOW names every folder it may include,
#   directly or not; it links murk_<f> for each of them, and LINK's libraries.
function(murk_layer folder)
  cmake_parse_arguments(ARG "" "" "BELOW;LINK" ${ARGN})
  add_library(murk_${folder} STATIC)
  if(WIN32)
    # No links without developer mode: the layers are enforced on Linux.
    target_include_directories(murk_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  else()
    set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
    file(MAKE_DIRECTORY ${root})
    set(seen ${folder} ${ARG_BELOW})
    # A folder dropped from BELOW since the last configure loses its link
    # (a plain remove: it unlinks, it never follows the link).
    file(GLOB old LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
    foreach(name IN LISTS old)
      if(NOT name IN_LIST seen)
        file(REMOVE ${root}/${name})
      endif()
    endforeach()
    foreach(name IN LISTS seen)
      if(NOT IS_SYMLINK ${root}/${name})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC)
      endif()
    endforeach()
    target_include_directories(murk_${folder} PUBLIC ${root})
  endif()
  foreach(below IN LISTS ARG_BELOW)
    target_link_libraries(murk_${folder} PUBLIC murk_${below})
  endforeach()
  target_link_libraries(murk_${folder} PUBLIC ${ARG_LINK})
endfunction()
