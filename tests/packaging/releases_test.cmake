# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DRELEASES=<Releases.cmake> -DFIXTURES=<this folder> -DWORK=<folder> -P releases_test.cmake
cmake_minimum_required(VERSION 3.21)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)

# The good changelog: both outputs byte for byte, and the newest version with
# the date of its first revision (not of the rebuild two days later).
execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${FIXTURES}/changelog -DOUT=${WORK} -P ${RELEASES}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a good changelog was refused: ${errors}")
endif()
foreach(pair "releases.xml;releases.xml" "changelog.txt;changelog")
  list(GET pair 0 expected)
  list(GET pair 1 made)
  file(READ "${FIXTURES}/${expected}" want)
  file(READ "${WORK}/${made}" got)
  if(NOT got STREQUAL want)
    message(SEND_ERROR "${made} differs from ${expected}:\n--- got\n${got}--- wanted\n${want}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
file(READ "${WORK}/version" got)
if(NOT got STREQUAL "2.1.0 2027-01-03\n")
  message(SEND_ERROR "version and date: '${got}'")
  math(EXPR failures "${failures} + 1")
endif()

# Changelogs that are wrong, each with the reason that must be given.
# (A ';' would split the list of cases: the heading's waits as <semicolon>.)
set(heading "murkhollow (2.1.0-1) unstable<semicolon> urgency=medium\n\n")
set(trailer " -- Some One <someone@example.net>  Sun, 03 Jan 2027 12:00:00 +0000\n")
set(cases
  "no trailer|${heading}  * An item.\n|the last entry has no ' -- ' line"
  "no date|${heading}  * An item.\n\n -- Some One <someone@example.net>\n|needs 'Name <address>  date'"
  "a date of no month|${heading}  * An item.\n\n -- Some One <someone@example.net>  Sun, 03 Jnu 2027 12:00:00 +0000\n|has no month"
  "not a date|${heading}  * An item.\n\n -- Some One <someone@example.net>  2027-01-03\n|is no RFC 2822 date"
  "a continuation first|${heading}    carried over\n\n${trailer}|:3: a continuation line without an item"
  "a stray line|${heading}  * An item.\nstray\n\n${trailer}|:4: not an item of the entry"
  "text before a heading|Some notes\n${heading}  * An item.\n\n${trailer}|:1: an entry's heading was expected"
  "an entry without items|${heading}${trailer}|version 2.1.0 has no items"
  "empty|\n|no entries")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 text)
  list(GET parts 2 reason)
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(MAKE_C_IDENTIFIER "${name}" file)
  file(WRITE "${WORK}/${file}" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${WORK}/${file} -DOUT=${WORK} -P ${RELEASES}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  # CMake wraps its messages: spaces and line ends count as one space.
  string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
  string(REGEX REPLACE "[ \n]+" " " reason "${reason}")
  string(FIND "${errors}" "${reason}" at)
  if(status EQUAL 0 OR at LESS 0)
    message(SEND_ERROR "${name}: status ${status}, wanted '${reason}' in: ${errors}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
