// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/FixedDialog.h"

#include "platform/Pictures.h"
#include "platform/ResourcePaths.h"

#include <QGuiApplication>
#include <QScreen>

FixedDialog::FixedDialog(const QString &caption, QSize client, const char *iconName)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(client);
    if (iconName)
        if (auto icon = LoadPicture(ResourcePaths::icon(iconName)))
            setWindowIcon(QPixmap::fromImage(*icon));
}

void FixedDialog::centreOnScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void FixedDialog::centreOver(const QWidget *window)
{
    QRect frame(QPoint(), size());
    frame.moveCenter(window->frameGeometry().center());
    if (const QScreen *screen = window->screen()) {
        const QRect usable = screen->availableGeometry();
        frame.moveLeft(qBound(usable.left(), frame.left(), qMax(usable.left(), usable.right() - frame.width())));
        frame.moveTop(qBound(usable.top(), frame.top(), qMax(usable.top(), usable.bottom() - frame.height())));
    }
    move(frame.topLeft());
}

void FixedDialog::showOnTop()
{
    show();
    raise();
    activateWindow();
}
