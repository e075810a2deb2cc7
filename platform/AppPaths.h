// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's folder: the one its executable lies in, unless a test points
// it elsewhere.
QString appDir();
void setAppDir(const QString &dir); // empty: back to the executable's folder

// The program's folder followed by a fixed piece written with backslashes, such
// as "\Resources\Sounds\pop.wav"; the backslashes become the running system's
// separator, so the tree is made of real folders everywhere.
QString appPath(const QString &piece);
