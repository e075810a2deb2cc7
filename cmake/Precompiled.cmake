# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Precompiled Qt headers. Most of a build went on parsing the same Qt headers
# again for every file (GCC, -O2 -g, one core): 1.4 s of a library file's
# 2 s on average, and 4 to 5 s of a test's 7 to 10 s, since <QtTest> brings in
# all of <QtCore>. Each kind of target parses them once per build instead:
#   code:  the Qt and standard headers the layers use most, for the layer
#          libraries, the resource generator, the program and the benchmarks
#          (and, built with their flags, for the fuzzers);
#   tests: all of Qt Widgets, Gui and Core, for the test programs.
# Neither holds a QtTest header: Qt6::Test defines QT_TESTCASE_BUILDDIR and
# QT_TESTCASE_SOURCEDIR per folder of tests, and a precompiled header that
# saw one value is refused where another is defined.
#
# Every target of a kind takes the header built by that kind's owner below
# (REUSE_FROM), so it must compile with the same flags and definitions as the
# owner, which links what the layers link (Qt6::Widgets); a target that adds
# definitions of its own is fine, as long as no precompiled header looks at
# them.
#
# A source file that uses a Qt class it does not include still builds with
# them: -DMURK_PCH=OFF builds without, where such a file fails, and the
# package check's builds do.
option(MURK_PCH "Precompile the Qt headers shared by most source files" ON)

set(MURK_PCH_CODE_HEADERS
  <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDebug> <QtCore/QDir> <QtCore/QFile>
  <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QObject> <QtCore/QPointer> <QtCore/QRegularExpression>
  <QtCore/QString> <QtCore/QStringList> <QtCore/QTimer>
  <QtGui/QAction> <QtGui/QGuiApplication> <QtGui/QImage> <QtGui/QKeyEvent> <QtGui/QPainter> <QtGui/QScreen>
  <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QListWidget>
  <QtWidgets/QMainWindow> <QtWidgets/QMenu> <QtWidgets/QMenuBar> <QtWidgets/QPushButton> <QtWidgets/QToolBar>
  <QtWidgets/QWidget>
  <algorithm> <cmath> <functional> <memory> <optional> <vector>)
set(MURK_PCH_TESTS_HEADERS <QtWidgets/QtWidgets> <algorithm> <functional> <memory> <optional> <vector>)

# The owners: an object library of one empty file each.
if(MURK_PCH)
  foreach(kind code tests)
    set(owner ${CMAKE_BINARY_DIR}/pch/murk_pch_${kind}.cpp)
    file(CONFIGURE OUTPUT ${owner} CONTENT "// Owns the precompiled header of the ${kind} targets.\n")
    add_library(murk_pch_${kind} OBJECT ${owner})
    set_target_properties(murk_pch_${kind} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(murk_pch_${kind} PRIVATE Qt6::Widgets)
    string(TOUPPER ${kind} upper)
    target_precompile_headers(murk_pch_${kind} PRIVATE ${MURK_PCH_${upper}_HEADERS})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      # Without a time stamp in it, a header that ccache gives back is
      # accepted, and two builds make the same file.
      target_compile_options(murk_pch_${kind} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  endforeach()
endif()

# murk_precompile(<code|tests> <targets...>)
#   the targets use that kind's shared header.
# murk_precompile(OWN <owner> [<targets...>])
#   the owner precompiles the code headers itself, for targets built with
#   flags of their own (the fuzzers' instrumentation); the targets, built
#   with the same flags, take the owner's header.
# A test's AUTOMOC file holds only the moc output of helper headers, mostly
# nothing: it compiles faster without a header to load.
function(murk_precompile kind)
  if(NOT MURK_PCH)
    return()
  endif()
  set(targets ${ARGN})
  if(kind STREQUAL "OWN")
    list(POP_FRONT targets owner)
    target_precompile_headers(${owner} PRIVATE ${MURK_PCH_CODE_HEADERS})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${owner} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  else()
    set(owner murk_pch_${kind})
  endif()
  foreach(target IN LISTS targets)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    if(kind STREQUAL "tests")
      get_target_property(dir ${target} BINARY_DIR)
      get_target_property(source_dir ${target} SOURCE_DIR)
      set_source_files_properties(${dir}/${target}_autogen/mocs_compilation.cpp DIRECTORY ${source_dir}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
