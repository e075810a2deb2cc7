# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# debian/changelog is the one list of releases. murk_read_releases() reads it
# and gives what the installed files say about them:
#   <prefix>_VERSION       the newest entry's upstream version (2.1.0 of 2.1.0-2)
#   <prefix>_DATE          that version's date, YYYY-MM-DD
#   <prefix>_METAINFO      the AppStream <release> elements, newest first
#   <prefix>_TEXT          the plain changelog installed in share/doc
# One release per upstream version: the entries of its Debian revisions
# (2.1.0-1, 2.1.0-2) are folded into one, dated by its first entry, with the
# items of all of them, newest first. Only the parts of an entry that
# dpkg-parsechangelog reads are used: the heading, "  * " items and their
# continuation lines, and the " -- " line with its RFC 2822 date.
#
# Also runs as a script, for the tests:
#   cmake -DCHANGELOG=<file> -DOUT=<folder> -P Releases.cmake
# writes <folder>/releases.xml, changelog and version (version and date).
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.21)
endif()

function(murk_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# "Sun, 03 Jan 2027 07:42:00 +0000" -> 2027-01-03 (the day as written: the
# time of day and its zone are not part of an AppStream date).
function(murk_rfc2822_day out stamp where)
  if(NOT stamp MATCHES "^[A-Z][a-z][a-z], +([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${where}: '${stamp}' is no RFC 2822 date")
  endif()
  set(day "${CMAKE_MATCH_1}")
  set(year "${CMAKE_MATCH_3}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months "${CMAKE_MATCH_2}" month)
  if(month LESS 0)
    message(FATAL_ERROR "${where}: '${stamp}' has no month")
  endif()
  math(EXPR month "${month} + 1")
  if(month LESS 10)
    set(month "0${month}")
  endif()
  if(day LESS 10 AND NOT day MATCHES "^0")
    set(day "0${day}")
  endif()
  set(${out} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()

# The item read so far, as an <li>, into its version's list.
macro(murk_end_item)
  if(NOT item STREQUAL "")
    murk_xml_escape(item "${item}")
    string(APPEND items_${id} "          <li>${item}</li>\n")
  endif()
  set(item "")
endmacro()

function(murk_read_releases changelog prefix)
  file(READ "${changelog}" text)
  # One list element per line. A ';' would split a line and a '[' can keep
  # CMake from splitting the list at all, so both wait in stand-ins.
  string(REPLACE ";" "<murk-semicolon>" text "${text}")
  string(REPLACE "[" "<murk-open>" text "${text}")
  string(REPLACE "]" "<murk-close>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(versions)         # upstream versions, newest first
  set(in_entry FALSE)
  set(version "")       # the upstream version of the entry being read
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(REPLACE "<murk-semicolon>" ";" line "${line}")
    string(REPLACE "<murk-open>" "[" line "${line}")
    string(REPLACE "<murk-close>" "]" line "${line}")
    set(where "${changelog}:${line_number}")
    if(line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^() ]+)\\) ")
      set(full "${CMAKE_MATCH_1}")
      # The Debian revision is what follows the last '-'; a version without
      # one is a native package's, all upstream.
      string(REGEX REPLACE "-[^-]*$" "" version "${full}")
      string(REGEX REPLACE "^[0-9]+:" "" version "${version}")
      set(id "${version}")
      string(MAKE_C_IDENTIFIER "${id}" id)
      if(NOT version IN_LIST versions)
        list(APPEND versions "${version}")
        set(items_${id} "")
        set(text_${id} "")
      endif()
      set(in_entry TRUE)
      set(item "")
    elseif(NOT in_entry)
      if(NOT line STREQUAL "")
        message(FATAL_ERROR "${where}: an entry's heading was expected: '${line}'")
      endif()
    elseif(line MATCHES "^  \\* (.*)$")
      murk_end_item()
      set(item "${CMAKE_MATCH_1}")
      string(APPEND text_${id} "${line}\n")
    elseif(line MATCHES "^ -- .*>  (.+)$")
      murk_end_item()
      # Older entries come later, so the last one read dates the version.
      murk_rfc2822_day(date_${id} "${CMAKE_MATCH_1}" "${where}")
      set(in_entry FALSE)
    elseif(line MATCHES "^ -- ")
      message(FATAL_ERROR "${where}: the line ' -- ' needs 'Name <address>  date'")
    elseif(line MATCHES "^    +(.*)$")
      if(item STREQUAL "")
        message(FATAL_ERROR "${where}: a continuation line without an item")
      endif()
      string(APPEND item " ${CMAKE_MATCH_1}")
      string(APPEND text_${id} "${line}\n")
    elseif(NOT line MATCHES "^ *$" AND NOT line MATCHES "^  \\[ .* \\]$")
      message(FATAL_ERROR "${where}: not an item of the entry: '${line}'")
    endif()
  endforeach()
  if(in_entry)
    message(FATAL_ERROR "${changelog}: the last entry has no ' -- ' line")
  endif()
  if(NOT versions)
    message(FATAL_ERROR "${changelog}: no entries")
  endif()

  set(metainfo "")
  set(plain "")
  foreach(version IN LISTS versions)
    string(MAKE_C_IDENTIFIER "${version}" id)
    if(items_${id} STREQUAL "")
      message(FATAL_ERROR "${changelog}: version ${version} has no items")
    endif()
    string(APPEND metainfo "    <release version=\"${version}\" date=\"${date_${id}}\">\n"
           "      <description>\n        <ul>\n${items_${id}}        </ul>\n      </description>\n"
           "    </release>\n")
    if(NOT plain STREQUAL "")
      string(APPEND plain "\n")
    endif()
    string(APPEND plain "${version} (${date_${id}})\n\n${text_${id}}")
  endforeach()
  list(GET versions 0 newest)
  string(MAKE_C_IDENTIFIER "${newest}" id)
  string(STRIP "${metainfo}" metainfo)
  set(${prefix}_VERSION "${newest}" PARENT_SCOPE)
  set(${prefix}_DATE "${date_${id}}" PARENT_SCOPE)
  set(${prefix}_METAINFO "    ${metainfo}" PARENT_SCOPE)
  set(${prefix}_TEXT "${plain}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CHANGELOG)
  murk_read_releases("${CHANGELOG}" r)
  file(WRITE "${OUT}/releases.xml" "${r_METAINFO}\n")
  file(WRITE "${OUT}/changelog" "${r_TEXT}")
  file(WRITE "${OUT}/version" "${r_VERSION} ${r_DATE}\n")
endif()
