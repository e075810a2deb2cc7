# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on its staging tree before it makes the package (see
# Debian.cmake): usr/bin/murkhollow becomes usr/games/murkhollow for the
# Debian package only.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/murkhollow")
  if(NOT programs)
    message(FATAL_ERROR "no bin/murkhollow in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
  endif()
  foreach(program IN LISTS programs)
    get_filename_component(bin "${program}" DIRECTORY)
    get_filename_component(prefix "${bin}" DIRECTORY)
    file(MAKE_DIRECTORY "${prefix}/games")
    file(RENAME "${program}" "${prefix}/games/murkhollow")
    file(GLOB left "${bin}/*")
    if(NOT left)
      file(REMOVE_RECURSE "${bin}")
    endif()
  endforeach()
endif()

# Every staged file gets the time of the last commit (SOURCE_DATE_EPOCH), so
# two builds of one commit pack the same bytes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
