// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/HelpForm.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {
QPointer<HelpForm> g_help;

// The layout in pixels at 96 dpi: labels 249 wide and at least 33 high, 7
// apart, the Done button 7 below them, 8 of margin at the bottom. A label
// grows in height for a longer translation; the labels and the dialog grow
// in width only for a translated title that needs it (FixedDialog).
constexpr int Margin = 8;
constexpr int LabelWidth = 249;
constexpr int LabelMinHeight = 33;
constexpr int Gap = 7;
constexpr int ButtonWidth = 89;
constexpr int ButtonHeight = 33;
constexpr int ClientWidth = 263;
constexpr int ClientMinHeight = 129;
} // namespace

HelpForm::HelpForm() : FixedDialog(tr("How to play The Murkhollow"), QSize(263, 129), "Help")
{
    const QString texts[2] = {
        tr("The aim: The aim of the game is to collect all the bones in the level without any ghost "
           "touching you."),
        tr("Controls : Use the arrow keys to move around. Press P to pause and unpause the action"),
    };
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(texts[i], this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setWordWrap(true);
        Label1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Command1 = new QPushButton(tr("Done", "the button that closes the dialog"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    layOut();
}

void HelpForm::layOut()
{
    // Each label takes the width the dialog has beyond its margins and grows
    // downwards to hold every line its text wraps to, in whatever font it
    // has; the dialog grows with them.
    const int extra = widthFor(ClientWidth) - ClientWidth;
    const int labelWidth = LabelWidth + extra;
    int y = Margin;
    for (QLabel *label : Label1) {
        const int height = qMax(LabelMinHeight, label->heightForWidth(labelWidth));
        label->setGeometry(Margin, y, labelWidth, height);
        y += height + Gap;
    }
    const int buttonHeight = qMax(ButtonHeight, Command1->sizeHint().height());
    const int buttonWidth = qMax(ButtonWidth, Command1->sizeHint().width());
    Command1->setGeometry(80 + (ButtonWidth - buttonWidth + extra) / 2, y, buttonWidth, buttonHeight);
    setClientSize(QSize(ClientWidth, qMax(ClientMinHeight, y + buttonHeight + Margin)));
}

void HelpForm::changeEvent(QEvent *event)
{
    FixedDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layOut();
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
