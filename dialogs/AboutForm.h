#pragma once

#include "dialogs/InfoDialog.h"

class QLabel;
class QPushButton;

// The program's name, version and credit.
class AboutForm : public InfoDialog {
    Q_OBJECT
public:
    AboutForm();
    static AboutForm *showSingle();
    static AboutForm *current();

    QLabel *Image1 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command1 = nullptr;
};
