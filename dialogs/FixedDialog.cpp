// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/FixedDialog.h"

#include "platform/Pictures.h"
#include "platform/ResourcePaths.h"
#include "platform/WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

FixedDialog::FixedDialog(const QString &caption, QSize client, const char *iconName)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setClientSize(client);
    if (iconName)
        if (auto icon = LoadPicture(ResourcePaths::icon(iconName)))
            setWindowIcon(QPixmap::fromImage(*icon));
}

bool FixedDialog::speaksEnglish()
{
    // Each translation gives this its own language's code, as Qt's own
    // translations do for QT_LAYOUT_DIRECTION.
    //: Not shown: the code of the language of this translation, such as de or fr. Where it is en, the dialogs keep
    //: the sizes they have in English.
    return QCoreApplication::translate("FixedDialog", "en", "the code of this translation's language")
           == QLatin1String("en");
}

int FixedDialog::widthFor(int width) const
{
    return speaksEnglish() ? width : qMax(width, titleBarWidth(windowTitle()));
}

void FixedDialog::setClientSize(QSize client)
{
    m_client = client;
    setFixedSize(widthFor(client.width()), client.height());
}

void FixedDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && m_client.isValid())
        setClientSize(m_client);
}

void FixedDialog::centreOnScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // size() leaves out the window frame, so it is the client area that is centred.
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
    // show() does nothing to a visible window, so the next two calls bring it forward.
    show();
    raise();
    activateWindow();
}
