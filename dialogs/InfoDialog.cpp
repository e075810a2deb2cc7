/*
 * Builds a fixed-size top-level dialog that is deleted when closed, and centres it on the primary
 * screen; showSingleDialog does both, in that order, before it shows the window.
 */
#include "dialogs/InfoDialog.h"

#include "game/Sprites.h"
#include "platform/Pictures.h"

#include <QGuiApplication>
#include <QScreen>

InfoDialog::InfoDialog(const QString &caption, QSize client, const char *iconName)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(client);
    // A picture that fails to load leaves the window with its default icon.
    if (auto icon = LoadPicture(ResourcePaths::icon(iconName)))
        setWindowIcon(QPixmap::fromImage(*icon));
}

void InfoDialog::centreOnScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
