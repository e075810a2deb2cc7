// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the size of a new level and has the designer make it. Modeless;
// one at a time; closes with the designer.
class NewLevelForm : public FixedDialog {
    Q_OBJECT
public:
    static NewLevelForm *showSingle();
    static NewLevelForm *current();
    static void closeIfOpen();

    QLineEdit *Text1() const { return m_text1; }
    QPushButton *cmdOK() const { return m_cmdOK; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }

    void cmdOK_Click();

private:
    NewLevelForm();

    QLabel *m_label1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdOK = nullptr;
};
