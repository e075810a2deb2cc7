// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPointer>

// The program's small dialogs: fixed size, no minimize or maximize button,
// modeless, independent of the window that opened them (each is a top-level
// window that stays open when the game window closes), deleted when closed.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    // client: the client area in pixels. iconName: a window icon from the
    // interface pictures, or nullptr for the application's.
    FixedDialog(const QString &caption, QSize client, const char *iconName = nullptr);
    // Whether the program speaks English, the language the dialogs were laid
    // out for: there they keep their sizes to the pixel. A translation's
    // texts may be longer, and its dialogs grow to hold them.
    static bool speaksEnglish();
    // The fixed size: `client`, made wider where a translated title needs it
    // (titleBarWidth()); again whenever the title changes.
    void setClientSize(QSize client);
    // How wide the dialog is for a client area `width` wide, as above.
    int widthFor(int width) const;
    void centreOnScreen();
    // Centred over that window (on its screen's usable part, where the window
    // reaches past it).
    void centreOver(const QWidget *window);
    void showOnTop();

protected:
    void changeEvent(QEvent *event) override;

private:
    QSize m_client;
};

// The one open instance of T, made by `make` (and centred, if asked) on first
// use. `make` runs in the caller's scope, so constructors may stay private.
template <class T, class Make> T *singleDialog(QPointer<T> &slot, Make make, bool centre = true)
{
    if (!slot) {
        slot = make();
        if (centre)
            slot->centreOnScreen();
    }
    return slot;
}
