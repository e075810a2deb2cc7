// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MessageBox.h"

// Shows a request as a modal QMessageBox centred on the active window (for
// a dialog made transient for another window, on that window).
MsgResult showQtMessageBox(const MessageRequest &request);
