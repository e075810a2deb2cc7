#include "dialogs/HelpForm.h"

#include <QLabel>
#include <QPushButton>

namespace {
QPointer<HelpForm> g_help;
}

HelpForm::HelpForm() : FixedDialog(QStringLiteral("How to play The Murkhollow"), QSize(263, 129), "Help")
{
    const QString texts[2] = {
        QStringLiteral("The aim: The aim of the game is to collect all the bones in the level without any ghost "
                       "touching you."),
        QStringLiteral("Controls : Use the arrow keys to move around. Press P to pause and unpause the action"),
    };
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(texts[i], this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setGeometry(8, 8 + 40 * i, 249, 33);
        Label1[i]->setWordWrap(true);
        Label1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Command1 = new QPushButton(QStringLiteral("Done"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(80, 88, 89, 33);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

HelpForm *HelpForm::showSingle()
{
    auto *dialog = singleDialog(g_help, [] { return new HelpForm(); });
    dialog->showOnTop();
    return dialog;
}

HelpForm *HelpForm::current()
{
    return g_help.data();
}
