#pragma once

#include <QDialog>
#include <QPointer>

// A small fixed-size, modeless dialog of fixed texts with a Done button,
// centred on the screen, that deletes itself when closed and is independent of
// the game window (it stays open when the game window closes).
class InfoDialog : public QDialog {
    Q_OBJECT
public:
    InfoDialog(const QString &caption, QSize client, const char *iconName);
    void centreOnScreen();
};

// Shows the one open instance of T, making it on first use.
template <class T>
T *showSingleDialog(QPointer<T> &slot)
{
    if (!slot) {
        slot = new T();
        slot->centreOnScreen();
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}
