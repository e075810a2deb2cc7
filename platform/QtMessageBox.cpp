// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QtMessageBox.h"

#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {
// The window a box is shown for: the active one. With none on screen (the
// one that asked has just closed, and the window system has not yet handed
// the keyboard on), the main window on screen.
QWidget *askingWindow()
{
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Window)
            return w;
    return nullptr;
}

// The window a box opens centred on: the one asking; for a dialog that is no
// child of another window but was made transient for one (the designer's
// dialogs), that window. The box still belongs to the dialog, which gets the
// keyboard back when it closes.
QWidget *centreOf(QWidget *asking)
{
    if (!asking || asking->parentWidget())
        return asking;
    const QWindow *handle = asking->windowHandle();
    const QWindow *owner = handle ? handle->transientParent() : nullptr;
    if (owner)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == owner && w->isVisible())
                return w;
    return asking;
}

// Qt centres a dialog on its parent before the box has worked out its own
// size, which it does as it is shown; centred again then, before the window
// is mapped, it opens where it should.
class CentredBox : public QMessageBox {
public:
    CentredBox(QWidget *asking, QWidget *centre) : QMessageBox(asking), m_centre(centre) {}

    // Wide enough for the title (bold on most desktops), up to half the
    // screen: the box sizes itself by its layout, which then holds a strut.
    void fitTitle()
    {
        const int limit = screen() ? screen()->availableGeometry().width() / 2 : 640;
        const int wanted = std::min(titleBarWidth(windowTitle()), limit);
        if (auto *grid = qobject_cast<QGridLayout *>(layout()))
            grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                          1, grid->columnCount());
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (m_centre)
            centreWindowOn(this, m_centre);
    }

private:
    QPointer<QWidget> m_centre;
};
} // namespace

MsgResult showQtMessageBox(const MessageRequest &request)
{
    QWidget *asking = askingWindow();
    CentredBox box(asking, centreOf(asking));
    box.setWindowTitle(request.title);
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QAbstractButton *saveAnyway = nullptr;
    QAbstractButton *overwrite = nullptr;
    switch (request.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::SaveAnywayCancel:
        saveAnyway = box.addButton(QCoreApplication::translate("MessageBox", "Save anyway"), QMessageBox::AcceptRole);
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
        box.setDefaultButton(QMessageBox::Cancel);
        break;
    case MsgButtons::OverwriteCancel:
        overwrite = box.addButton(QCoreApplication::translate("MessageBox", "Overwrite"), QMessageBox::AcceptRole);
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
        box.setDefaultButton(QMessageBox::Cancel);
        break;
    }
    box.fitTitle();
    const int answer = box.exec();
    if (saveAnyway)
        return box.clickedButton() == saveAnyway ? MsgResult::Save : MsgResult::Cancel;
    if (overwrite)
        return box.clickedButton() == overwrite ? MsgResult::Overwrite : MsgResult::Cancel;
    switch (answer) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Save: return MsgResult::Save;
    case QMessageBox::Discard: return MsgResult::Discard;
    default: return MsgResult::Cancel;
    }
}
