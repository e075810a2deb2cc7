// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/NewLevelForm.h"

#include "designer/NumberReading.h"
#include "platform/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<NewLevelForm> g_newLevel;
}

NewLevelForm *NewLevelForm::showSingle(const std::function<void(QWidget *)> &placeFresh)
{
    const bool fresh = !g_newLevel;
    NewLevelForm *dialog = singleDialog(
        g_newLevel, [] { return new NewLevelForm(); }, false);
    if (fresh) {
        // Placed by whoever opens it (the designer centres it on itself).
        if (placeFresh)
            placeFresh(dialog);
        else
            dialog->centreOnScreen();
    }
    dialog->showOnTop();
    return dialog;
}

NewLevelForm *NewLevelForm::current()
{
    return g_newLevel.data();
}

void NewLevelForm::closeIfOpen()
{
    if (g_newLevel)
        g_newLevel->close();
}

NewLevelForm::NewLevelForm() : FixedDialog(tr("New Level", "the dialog's title"), QSize(250, 74))
{
    setObjectName(QStringLiteral("NewLevelForm"));
    // The designer's small captions, so texts fit the laid-out boxes.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    m_label1 = new QLabel(tr("Size of level :"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(8, 16, 121, 17);
    // The box overlaps the end of the label's area; it is made later, so it
    // lies on top and the caption shows in front of it.
    m_text1 = new QLineEdit(QStringLiteral("20"), this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(80, 16, 153, 19);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(8, 40, 81, 25);
    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(152, 40, 89, 25);
    m_cmdOK->setDefault(true);
    // A translated caption longer than the English one would go under the
    // box: the box then starts after it, as wide as the room left.
    const int captionEnd = m_label1->x() + m_label1->sizeHint().width() + 4;
    if (!speaksEnglish() && captionEnd > m_text1->x())
        m_text1->setGeometry(captionEnd, m_text1->y(), m_text1->geometry().right() + 1 - captionEnd, m_text1->height());

    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdOK, &QPushButton::clicked, this, &NewLevelForm::cmdOK_Click);
}

void NewLevelForm::cmdOK_Click()
{
    const auto size = acceptedMazeSize(m_text1->text());
    if (!size) {
        // The dialog stays open with the text as typed, to be put right.
        MsgBox(tr("Illegal maze size entered, please choose an integer between 10 and 200"),
               tr("Muff Up!", "a playful title for a mistake: oops"), MsgIcon::Exclamation);
        return;
    }
    emit sizeChosen(Byte(*size));
}
