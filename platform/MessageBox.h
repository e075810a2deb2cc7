// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

enum class MsgIcon { None, Exclamation, Question };
// SaveDiscardCancel answers Save, Discard or Cancel; SaveAnywayCancel
// answers Save ("Save anyway") or Cancel; OverwriteCancel answers Overwrite
// or Cancel.
enum class MsgButtons { Ok, OkCancel, SaveDiscardCancel, SaveAnywayCancel, OverwriteCancel };
enum class MsgResult { Ok, Cancel, Save, Discard, Overwrite };

struct MessageRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

using MessageHandler = std::function<MsgResult(const MessageRequest &)>;

// Every message the program shows goes through here. The program installs the
// real (modal) box at start-up; tests install a recorder.
MsgResult MsgBox(const QString &text, const QString &title, MsgIcon icon = MsgIcon::None,
                 MsgButtons buttons = MsgButtons::Ok);
// Returns the handler that was installed before.
MessageHandler setMessageHandler(MessageHandler handler);
