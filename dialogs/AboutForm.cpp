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
}

AboutForm::AboutForm() : FixedDialog(tr("About Murkhollow 2"), QSize(250, 175), "About")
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
    Command1->setGeometry(80, 136, 81, 33);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

AboutForm *AboutForm::showSingle()
{
    auto *dialog = singleDialog(g_about, [] { return new AboutForm(); });
    dialog->showOnTop();
    return dialog;
}

AboutForm *AboutForm::current()
{
    return g_about.data();
}
