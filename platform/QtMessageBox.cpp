// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

// Turns a MessageRequest into a QMessageBox, blocks in exec() until it ends, and maps the outcome
// back to a MsgResult. Standard buttons are told apart by the value exec() returns, the two
// custom-labelled ones by the button clicked. Whatever is not recognised as another answer becomes
// Cancel, so a caller goes ahead only on an explicit choice.
MsgResult showQtMessageBox(const MessageRequest &request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // Each stays null unless its own case below adds the button, so after exec() a non-null
    // pointer also tells which kind of question was asked.
    QAbstractButton *saveAnyway = nullptr;
    QAbstractButton *overwrite = nullptr;
    switch (request.buttons) {
    // A lone button is also Qt's escape button, so closing this box answers Ok.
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
        // Enter cancels here, unlike in the Save and Ok boxes. Cancel must already have been
        // added, since setDefaultButton() ignores a standard button the box lacks.
        box.setDefaultButton(QMessageBox::Cancel);
        break;
    case MsgButtons::OverwriteCancel:
        overwrite = box.addButton(QCoreApplication::translate("MessageBox", "Overwrite"), QMessageBox::AcceptRole);
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
        box.setDefaultButton(QMessageBox::Cancel);
        break;
    }
    const int answer = box.exec();
    // The value exec() returns for a custom button is opaque, so the pointers are compared.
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
