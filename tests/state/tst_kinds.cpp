// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of kinds holds together: every code from floor to bone belongs to
// exactly one kind and nothing past it does, every mood has its four codes
// inside the ghost kind of its name and its row at its state's number, and
// every mood's pictures are in the built Resources tree. A row added or
// changed without its partners fails here.

#include "state/Kinds.h"

#include <QFileInfo>
#include <QtTest>

class TestKinds : public QObject {
    Q_OBJECT
private slots:
    void everyCodeHasOneKind()
    {
        for (int code = 0; code <= 255; ++code) {
            int rows = 0;
            for (const CellKind &kind : CellKinds)
                rows += code >= kind.firstCode && code < kind.firstCode + kind.codes;
            QCOMPARE(rows, code <= Cell::Bone ? 1 : 0);
            if (code > Cell::Bone)
                QCOMPARE(&kindOf(Byte(code)), &UnknownKind);
        }
    }

    void everyMoodOwnsItsGhostKind()
    {
        for (int i = 0; i < GhostMoodCount; ++i) {
            const GhostMood &mood = GhostMoods[size_t(i)];
            QCOMPARE(int(mood.state), i);
            QCOMPARE(moodOfState(mood.state), &mood);
            QCOMPARE(ghostBaseCode(mood.state), mood.firstCode);
            const CellKind &kind = kindOf(mood.firstCode);
            QCOMPARE(int(kind.firstCode), int(mood.firstCode));
            QCOMPARE(int(kind.codes), 4);
            QVERIFY2(QByteArray(kind.name).startsWith(QByteArray(mood.pictures).toLower()), kind.name);
            for (int facing = 0; facing < 4; ++facing) {
                QCOMPARE(moodOfCode(Byte(mood.firstCode + facing)), &mood);
                QVERIFY(Cell::isGhost(Byte(mood.firstCode + facing)));
            }
        }
        // A ghost kind with no mood would be a ghost nobody can draw or move.
        int ghostCodes = 0;
        for (int code = 0; code <= 255; ++code)
            ghostCodes += Cell::isGhost(Byte(code));
        QCOMPARE(ghostCodes, 4 * GhostMoodCount);
        QCOMPARE(moodOfState(Byte(GhostMoodCount)), nullptr);
    }

    // The overview map tells every kind and mood apart by colour alone: a
    // ghost's cell takes its mood's, and no two things the map shows share one.
    void theMapTellsThemApart()
    {
        for (const GhostMood &mood : GhostMoods)
            QCOMPARE(kindOf(mood.firstCode).mapColour, mood.mapColour);
        QList<QRgb> shown{kindOf(Cell::Floor).mapColour, kindOf(Cell::Wall).mapColour, kindOf(Cell::Player).mapColour,
                          kindOf(Cell::Bone).mapColour};
        for (const GhostMood &mood : GhostMoods)
            shown << mood.mapColour;
        for (qsizetype i = 0; i < shown.size(); ++i)
            QCOMPARE(shown.count(shown[i]), 1);
    }

    void everyMoodHasItsPictures()
    {
        const QString build = qEnvironmentVariable("MURK_BUILD_DIR");
        if (build.isEmpty())
            QSKIP("MURK_BUILD_DIR names no build tree");
        for (const GhostMood &mood : GhostMoods)
            for (int facing = 0; facing < 4; ++facing) {
                const QString path = QStringLiteral("%1/Resources/Pictures/Characters/Ghosts/%2/%3.ico")
                                         .arg(build, QString::fromLatin1(mood.pictures))
                                         .arg(facing);
                QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
            }
    }
};

QTEST_GUILESS_MAIN(TestKinds)
#include "tst_kinds.moc"
