// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"

class QLabel;
class QPushButton;

// How to play: the aim and the keys.
class HelpForm : public FixedDialog {
    Q_OBJECT
public:
    HelpForm();
    static HelpForm *showSingle();
    static HelpForm *current();

    QLabel *Label1[2] = {};
    QPushButton *Command1 = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void layOut();
};
