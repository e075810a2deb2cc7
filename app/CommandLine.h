// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line:
//
//   murkhollow                      the game window, as always
//   murkhollow LEVEL.mzl            the game window, playing that level at once
//   murkhollow --edit [LEVEL.mzl]   the level designer, with that level loaded
//   murkhollow --help | --version
//
// A file manager opening a level file runs the second form (the desktop entry
// passes the file as %f).
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action {
        Play, // open the game window; start `level` if given
        Edit, // open the designer; load `level` if given
        Exit, // print `output` and end with `exitCode` (help, version, a mistake)
    };
    Action action = Action::Play;
    QString level; // absolute path, or empty
    QString output;
    bool outputIsError = false; // goes to stderr rather than stdout
    int exitCode = 0;
};

// Reads the arguments (the program's name first, as QCoreApplication gives
// them). Needs no application object, so --help and --version work without a
// display; Qt's own options (-platform ...) are only known once QApplication
// has taken them out, so read the arguments again after making it.
// Relative level paths are made absolute against the current folder.
CommandLine parseCommandLine(const QStringList &arguments);

// Opens the first window as the command line asks. A level that cannot be
// played gives the same messages as the level chooser (or the designer's file
// dialog with --edit), and the window stays open without it.
void openFirstWindow(const CommandLine &command);
