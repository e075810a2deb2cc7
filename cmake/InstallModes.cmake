# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Folders that an install makes get 0755, whatever the umask of whoever
# installs. CMake makes them with CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
# less the umask (3.25 at least), so under umask 077 share/, share/icons/...
# came out 0700, unreadable to everyone else. A folder that was there before
# keeps its mode: /usr/local/share on Debian is 2775 root:staff.
#
# murk_install_modes_begin(<folders...>) before the first install rule, with
# every folder (relative to the prefix) that an install rule names as its
# destination; murk_install_modes_end() after the last. The folders between
# the prefix and each of them count too. (Install rules run in the order they
# are declared, subdirectories' included: policy CMP0082.)

function(murk_install_modes_begin)
  set(folders .)
  foreach(folder IN LISTS ARGN)
    while(NOT folder STREQUAL "" AND NOT folder STREQUAL ".")
      list(APPEND folders "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(SORT folders)
  install(CODE "
    set(murk_made_folders)
    foreach(folder ${folders})
      set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
      if(NOT IS_DIRECTORY \"\${path}\")
        list(APPEND murk_made_folders \"\${path}\")
      endif()
    endforeach()")
endfunction()

function(murk_install_modes_end)
  install(CODE [[
    foreach(path IN LISTS murk_made_folders)
      if(IS_DIRECTORY "${path}")
        file(CHMOD "${path}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                   WORLD_READ WORLD_EXECUTE)
      endif()
    endforeach()]])
endfunction()
