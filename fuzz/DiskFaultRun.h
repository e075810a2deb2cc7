// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One save onto a disk that fails where the input says, through the real
// SaveLevelFile (or the store's replaceAll) on real files, and the checks that
// must hold afterwards: the old file is byte for byte what it was, or the new
// one is complete; whatever the file had besides its bytes (mode, owner,
// links, attributes, the link that led to it) is as it was; and no temporary
// file is left in any folder the save touched.

#include <QByteArray>
#include <QString>

namespace DiskFaultRun {

// The bytes from the end of an input that plan the faults.
constexpr int PlanBytes = 8;

// Runs one planned save in folder (which must exist and is emptied first);
// aborts the process with a message when a check fails.
void run(const QString &folder, const QByteArray &input);

} // namespace DiskFaultRun
