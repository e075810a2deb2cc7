// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TestSupport.h"
#include "app/AppWindows.h"
#include "designer/DFormAccess.h"
#include "designer/NewLevelForm.h"
#include "designer/Recovery.h"
#include "designer/RoughView.h"
#include "designer/SaveLevelForm.h"
#include "platform/AppPaths.h"
#include "platform/FileStore.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "platform/UserSettings.h"
#include "platform/testing/RecordingMessages.h"
#include "platform/testing/RecordingPictures.h"
#include "platform/testing/RecordingSound.h"
#include "state/MurkMod.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A program folder of its own (a temporary one with an empty level folder),
// pictures and sounds that are recorded rather than read and played, and every
// message recorded. Each test gets a fresh designer window.
struct DesignerFixture {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QTemporaryDir> userData;
    std::unique_ptr<RecordingPictures> pictures;
    std::unique_ptr<RecordingSound> sound;
    std::unique_ptr<RecordingMessages> messages;
    MurkMod &m = AppWindows::state();

    void setUp()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("Resources/Levels")));
        setAppDir(dir->path());
        // Recent files and the recovery copy stay in a folder of the test's
        // own, beside the program folder (whose files some tests count).
        userData = std::make_unique<QTemporaryDir>();
        QVERIFY(userData->isValid());
        setUserSettingsFile(userData->filePath(QStringLiteral("settings.ini")));
        Recovery::setFolder(userData->filePath(QStringLiteral("Recovery")));
        setFileStore(nullptr);
        pictures = std::make_unique<RecordingPictures>();
        setPictureLoader(pictures.get());
        sound = std::make_unique<RecordingSound>();
        setSoundPlayer(sound.get());
        messages = std::make_unique<RecordingMessages>();
        m.reset();
    }
    void tearDown()
    {
        deleteAllWindows(); // skips the close handler, which would start a game window
        messages.reset();
        setSoundPlayer(nullptr);
        setPictureLoader(nullptr);
        pictures.reset();
        sound.reset();
        setAppDir(QString());
        setUserSettingsFile(QString());
        Recovery::setFolder(QString());
        dir.reset();
        userData.reset();
    }

    // The middle of cell (x, y) in the designer's view, in its pixels.
    static QPoint cellMiddle(const DForm *d, int x, int y)
    {
        const CellEdges ex = DFormAccess::VPB(d)->edgesX(), ey = DFormAccess::VPB(d)->edgesY();
        return QPoint((ex.edge(x) + ex.edge(x + 1)) / 2, (ey.edge(y) + ey.edge(y + 1)) / 2);
    }

    // The level file dialog and the new-level dialog as the designer's menu
    // opens them (Save Level As for the save mode: always the dialog).
    static SaveLevelForm *showFiles(SaveLevelForm::Mode mode)
    {
        static const char *const actions[] = {"SaveMazeAs", "LoadMaze", "DeleteLevel"};
        if (!DForm::current())
            return SaveLevelForm::showMode(AppWindows::state(), mode); // the dialog on its own
        menuAction(actions[mode])->trigger();
        return SaveLevelForm::current();
    }
    static NewLevelForm *showNewLevel()
    {
        menuAction("NewMaze")->trigger();
        return NewLevelForm::current();
    }
    static QAction *menuAction(const char *name)
    {
        DForm *d = DForm::current();
        QAction *action = d ? d->findChild<QAction *>(QLatin1String(name)) : nullptr;
        if (!action)
            qFatal("no designer action %s", name);
        return action;
    }

    QString levelsDir() const { return dir->filePath(QStringLiteral("Resources/Levels")); }

    // The picture the recording loader hands out for a path, or the empty one
    // if that path was never loaded.
    QImage pictureFor(const QString &path) const { return pictures->pictures.value(path); }

    // The view pixel at the centre of cell (x, y); cells outside the view give
    // positions outside it, in the same scale.
    static QPoint cellCentre(const DForm &d, int x, int y)
    {
        const RoughView *v = DFormAccess::VPB(&d);
        const double cw = double(v->width()) / v->units(), ch = double(v->height()) / v->units();
        return QPoint(int(std::floor((x + 0.5) * cw)), int(std::floor((y + 0.5) * ch)));
    }
};
