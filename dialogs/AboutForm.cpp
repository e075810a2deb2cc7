// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/AboutForm.h"

#include "murk_version.h"
#include "platform/Pictures.h"
#include "platform/ResourcePaths.h"

#include <QLabel>
#include <QPushButton>

namespace {
QPointer<AboutForm> g_about;

// The English layout in pixels: the dialog's size, where the Done button
// stands and the least room above it.
constexpr QSize ClientSize(250, 175);
constexpr int Command1Top = 136;
constexpr int Gap = 7;
} // namespace

AboutForm::AboutForm() : FixedDialog(tr("About Murkhollow 2"), ClientSize, "About")
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 24, 49, 49);
    Image1->setScaledContents(true);
    if (auto icon = LoadPicture(ResourcePaths::icon("About")))
        Image1->setPixmap(QPixmap::fromImage(*icon));

    //: %1 is the program's version, such as 2.0.
    auto *title = new QLabel(tr("<b>Murkhollow 2</b><br>Version %1").arg(QStringLiteral(MURK_VERSION)), this);
    title->setObjectName(QStringLiteral("Title"));
    title->setGeometry(80, 24, 161, 49);

    Label3 = new QLabel(tr("Made by the Murkhollow team "), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(80, 104, 137, 25);
    Label3->setWordWrap(true);

    Command1 = new QPushButton(tr("Done", "the button that closes the dialog"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(80, Command1Top, 81, 33);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    if (!speaksEnglish())
        fitTranslation();
}

// A translated line below the title may wrap to more lines than the English
// one: it grows downwards, the button and the dialog with it. A longer title
// widens the dialog, and everything in it moves to the middle.
void AboutForm::fitTranslation()
{
    const int labelHeight = qMax(Label3->height(), Label3->heightForWidth(Label3->width()));
    Label3->resize(Label3->width(), labelHeight);
    const int buttonTop = qMax(Command1->y(), Label3->geometry().bottom() + 1 + Gap);
    Command1->move(Command1->x(), buttonTop);
    setClientSize(QSize(ClientSize.width(), ClientSize.height() + buttonTop - Command1Top));
    const int shift = (width() - ClientSize.width()) / 2;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(shift, 0));
}

// A second call while the dialog is open brings that one forward where it stands, since
// singleDialog centres a dialog only when it makes it.
AboutForm *AboutForm::showSingle()
{
    auto *dialog = singleDialog(g_about, [] { return new AboutForm(); });
    dialog->showOnTop();
    return dialog;
}

// Null before the first showing and again once the closed dialog is deleted.
AboutForm *AboutForm::current()
{
    return g_about.data();
}
