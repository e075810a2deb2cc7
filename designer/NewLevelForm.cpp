// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/NewLevelForm.h"

#include "designer/DForm.h"
#include "designer/NumberReading.h"
#include "platform/MessageBox.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<NewLevelForm> g_newLevel;
}

NewLevelForm *NewLevelForm::showSingle()
{
    const bool fresh = !g_newLevel;
    NewLevelForm *dialog = singleDialog(g_newLevel, [] { return new NewLevelForm(); }, false);
    if (fresh) {
        // Beside the designer, not over the maze.
        if (DForm *designer = DForm::current())
            designer->placeBeside(dialog);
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

NewLevelForm::NewLevelForm() : FixedDialog(QStringLiteral("New Level"), QSize(250, 74))
{
    setObjectName(QStringLiteral("NewLevelForm"));
    // The designer's small captions, so texts fit the laid-out boxes.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    m_label1 = new QLabel(QStringLiteral("Size of level :"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(8, 16, 121, 17);
    // The box overlaps the end of the label's area; it is made later, so it
    // lies on top and the caption shows in front of it.
    m_text1 = new QLineEdit(QStringLiteral("20"), this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(80, 16, 153, 19);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(8, 40, 81, 25);
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(152, 40, 89, 25);
    m_cmdOK->setDefault(true);

    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdOK, &QPushButton::clicked, this, &NewLevelForm::cmdOK_Click);
}

void NewLevelForm::cmdOK_Click()
{
    const auto size = acceptedMazeSize(m_text1->text());
    if (!size) {
        // The dialog stays open with the text as typed, to be put right.
        MsgBox(QStringLiteral("Illegal maze size entered, please choose an integer between 10 and 200"),
               QStringLiteral("Muff Up!"), MsgIcon::Exclamation);
        return;
    }
    DForm *designer = DForm::current();
    if (!designer) {
        close();
        return;
    }
    const Byte chosen = Byte(*size);
    designer->whenSaved(QStringLiteral("making a new level"), [chosen] {
        DForm *designer = DForm::current();
        if (!designer)
            return;
        designer->CreateBorderedMaze(chosen, 0);
        designer->loadWallPic();
        NewLevelForm::closeIfOpen();
        // Accepted, as ever, but the author hears now what a save would say.
        if (!LevelFile::storable(chosen))
            MsgBox(QStringLiteral("Levels larger than %1 cells can be edited and play-tested here, but not saved: "
                                  "the level file cannot hold them.")
                       .arg(LevelFile::LargestSize),
                   QStringLiteral("Level too large to save"), MsgIcon::Exclamation);
    });
}
