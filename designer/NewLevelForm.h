// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"
#include "state/Numbers.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the size of a new level; the designer makes it (sizeChosen) and
// closes the dialog. Modeless; one at a time; closes with the designer.
class NewLevelForm : public FixedDialog {
    Q_OBJECT
public:
    // A dialog made afresh is first handed to `placeFresh` (else centred).
    static NewLevelForm *showSingle(const std::function<void(QWidget *)> &placeFresh = {});
    static NewLevelForm *current();
    static void closeIfOpen();

    QLineEdit *Text1() const { return m_text1; }
    QPushButton *cmdOK() const { return m_cmdOK; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }

    void cmdOK_Click();

signals:
    // OK with an accepted size.
    void sizeChosen(Byte size);

private:
    NewLevelForm();

    QLabel *m_label1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdOK = nullptr;
};
