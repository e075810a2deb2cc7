#pragma once

#include "dialogs/InfoDialog.h"

class QLabel;
class QPushButton;

// How to play: the aim and the keys.
class HelpForm : public InfoDialog {
    Q_OBJECT
public:
    HelpForm();
    static HelpForm *showSingle();
    static HelpForm *current();

    QLabel *Label1[2] = {};
    QPushButton *Command1 = nullptr;
};
