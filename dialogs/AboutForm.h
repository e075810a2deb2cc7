// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"

class QLabel;
class QPushButton;

// The program's name, version and credit.
class AboutForm : public FixedDialog {
    Q_OBJECT
public:
    AboutForm();
    static AboutForm *showSingle();
    static AboutForm *current();

    QLabel *Image1 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command1 = nullptr;

private:
    void fitTranslation();
};
