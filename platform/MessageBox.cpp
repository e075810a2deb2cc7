// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/MessageBox.h"

#include <QDebug>

namespace {
MessageHandler &handler()
{
    static MessageHandler h;
    return h;
}
} // namespace

MsgResult MsgBox(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons)
{
    if (handler())
        return handler()({text, title, icon, buttons});
    // No window system to ask (a tool run without a handler): say it on stderr
    // and take the cautious answer.
    qWarning().noquote() << title << ":" << text;
    return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

MessageHandler setMessageHandler(MessageHandler h)
{
    return std::exchange(handler(), std::move(h));
}
