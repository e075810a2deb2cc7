// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TestSupport.h"
#include "designer/DForm.h"
#include "designer/RoughView.h"
#include "platform/AppPaths.h"
#include "platform/FileStore.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "platform/testing/RecordingMessages.h"
#include "platform/testing/RecordingPictures.h"
#include "platform/testing/RecordingSound.h"
#include "state/MurkMod.h"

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
    std::unique_ptr<RecordingPictures> pictures;
    std::unique_ptr<RecordingSound> sound;
    std::unique_ptr<RecordingMessages> messages;
    MurkMod &m = MurkMod::instance();

    void setUp()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("Resources/Levels")));
        setAppDir(dir->path());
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
        dir.reset();
    }

    QString levelsDir() const { return dir->filePath(QStringLiteral("Resources/Levels")); }

    // The picture the recording loader hands out for a path, or the empty one
    // if that path was never loaded.
    QImage pictureFor(const QString &path) const { return pictures->pictures.value(path); }

    // The view pixel at the centre of cell (x, y); cells outside the view give
    // positions outside it, in the same scale.
    static QPoint cellCentre(const DForm &d, int x, int y)
    {
        const RoughView *v = d.VPB();
        const double cw = double(v->width()) / v->units(), ch = double(v->height()) / v->units();
        return QPoint(int(std::floor((x + 0.5) * cw)), int(std::floor((y + 0.5) * ch)));
    }
};
