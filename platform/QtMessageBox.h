// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MessageBox.h"

// Shows a request as a modal QMessageBox over the active window, centred on
// it (on the window it belongs to, for a dialog made transient for one).
MsgResult showQtMessageBox(const MessageRequest &request);
