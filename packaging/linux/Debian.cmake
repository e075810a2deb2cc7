# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack -G DEB` in the build folder makes murkhollow_<version>_<arch>.deb of
# the install tree under /usr.

# The long description is the README's first paragraph, so the two never
# drift apart.
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(REGEX MATCH "\n\n([^\n#][^\n]*\n)+" first_paragraph "${readme}")
string(STRIP "${first_paragraph}" first_paragraph)
if(first_paragraph STREQUAL "")
  message(FATAL_ERROR "README.md: no paragraph after the title for the package description")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME murkhollow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${MURK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maze game with its own level designer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MURK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary on the first line and this below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${first_paragraph}")
# dpkg-shlibdeps finds the libraries the program links. SDL is opened at run
# time (the first sound, a gamepad) and the game plays silently without it,
# so it is recommended, from 2.0.4 (queued audio) on; so are
# Wayland support and Qt's own translations (the standard buttons).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0 (>= 2.0.4), qt6-wayland, qt6-translations-l10n")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Debian keeps the programs of section games in /usr/games (policy 11.11);
# the tree is staged with bin/ like any install, and moved there before the
# package is made. games/ and bin/ lie at the same depth, so the program still
# finds ../share/murkhollow.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/DebianGames.cmake)
include(CPack)
