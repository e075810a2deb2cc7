// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignerFixture.h"
#include "app/AppWindows.h"

#include "designer/SaveLevelForm.h"
#include "platform/testing/FailingDisk.h"
#include "state/LevelFile.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// What the level file dialog says when a file cannot be saved or loaded, and
// which names it refuses, driven through the dialog against real files.
class TestLevelFileMessages : public QObject {
    Q_OBJECT
    DesignerFixture f;
    // A reference to the shared state, not a copy: init() opens DForm on the same object, so a
    // level made here with CreateLevel is the one the dialog judges.
    MurkMod &m = AppWindows::state();
    // Path of the tmpfs a test has mounted over the levels folder, empty when there is none.
    // cleanup() reads it to decide whether to unmount.
    QString mounted;

    // The file name needs its extension, since nothing is appended here.
    QString level(const QString &file) const { return f.levelsDir() + QLatin1Char('/') + file; }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // back() needs at least one message, so the tests compare the size first; a failed QCOMPARE
    // returns before this is reached.
    const MessageRequest &lastMessage() const { return f.messages->shown.back(); }
    // Presses the button with a mouse event instead of calling its slot, so the button's own
    // wiring is tested too. The same button saves or loads, depending on the mode the dialog was
    // opened in.
    void clickAction(SaveLevelForm *dialog) { QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton); }

private slots:
    void init()
    {
        // Qt Test runs init() and cleanup() around every data row, so a row starts with no
        // messages left over from the one before.
        f.setUp();
        DForm::open(AppWindows::state());
    }
    void cleanup()
    {
        // cleanup() also runs after a failed check or a skip, so a mounted disk does not outlive
        // its test. The unmount comes before the fixture's tearDown().
        if (!mounted.isEmpty())
            FailingDisk::unmount(mounted);
        // One test object serves all the rows, so a path left here would be unmounted again after
        // the next test.
        mounted.clear();
        f.tearDown();
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // a piece of the reason; empty: accepted
        const QString device = QStringLiteral("device name");
        // Device names match in any letter case, and what counts is the part before the first dot
        // with trailing blanks dropped: "nul.a.b" and "NUL  .txt" are both taken as NUL.
        QTest::newRow("CON") << "CON" << device;
        QTest::newRow("con lower case") << "con" << device;
        QTest::newRow("Prn mixed case") << "Prn" << device;
        QTest::newRow("AUX with extension") << "AUX.old" << device;
        QTest::newRow("nul with two extensions") << "nul.a.b" << device;
        QTest::newRow("NUL then blanks and extension") << "NUL  .txt" << device;
        QTest::newRow("COM1") << "COM1" << device;
        QTest::newRow("com9 with extension") << "com9.mzl" << device;
        QTest::newRow("LPT1") << "LPT1" << device;
        QTest::newRow("lpt9") << "lpt9" << device;
        QTest::newRow("question mark") << "what?" << QStringLiteral("cannot contain < >");
        QTest::newRow("star") << "a*b" << QStringLiteral("cannot contain < >");
        QTest::newRow("quote") << "say \"hi\"" << QStringLiteral("cannot contain < >");
        QTest::newRow("pipe") << "a|b" << QStringLiteral("cannot contain < >");
        QTest::newRow("angle") << "<maze>" << QStringLiteral("cannot contain < >");
        QTest::newRow("ending in a dot") << "maze." << QStringLiteral("end with a dot or a space");
        QTest::newRow("ending in a space") << "maze " << QStringLiteral("end with a dot or a space");
        QTest::newRow("hidden") << ".maze" << QStringLiteral("start with a dot");
        QTest::newRow("three dots") << "..." << QStringLiteral("start with a dot");
        // This name also starts with a dot, yet the expected reason is the "cannot contain" one,
        // so that check has to win over the leading-dot check.
        QTest::newRow("still: dot dot") << ".." << QStringLiteral("cannot contain");
        QTest::newRow("still: a folder") << "a/b" << QStringLiteral("cannot contain");
        // Names that merely look like one of them are fine.
        QTest::newRow("CONSOLE") << "CONSOLE"
                                 << "";
        // Only the digits 1 to 9 make a port name: COM0, COM10 and a bare LPT are ordinary names.
        QTest::newRow("COM0") << "COM0"
                              << "";
        QTest::newRow("COM10") << "COM10"
                               << "";
        QTest::newRow("LPT") << "LPT"
                             << "";
        // The whole part before the dot must equal a device name; ending in "con", as "falcon" and
        // "xcon.old" do before it, is not enough.
        QTest::newRow("con inside") << "falcon"
                                    << "";
        QTest::newRow("prefix con.") << "xcon.old"
                                     << "";
        QTest::newRow("dot inside") << "a.b"
                                    << "";
        QTest::newRow("space inside") << "my maze"
                                      << "";
        // Blanks are refused at the end of a name but accepted at its start.
        QTest::newRow("leading space") << " maze"
                                       << "";
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        const QString reason = SaveLevelForm::unsafeNameReason(name);
        // Accepted names stop here, so these rows never open the dialog or write a file.
        if (refusal.isEmpty()) {
            QCOMPARE(reason, QString());
            return;
        }
        QVERIFY2(reason.contains(refusal), qPrintable(reason));

        // Through the dialog: refused before anything is written, dialog open.
        QPointer<SaveLevelForm> dialog = DesignerFixture::showFiles(SaveLevelForm::Save);
        dialog->FileNameT()->setText(name);
        clickAction(dialog);
        QCOMPARE(int(f.messages->shown.size()), 1);
        // The table holds just a piece of the reason; here the dialog must show the full text that
        // unsafeNameReason() returned.
        QCOMPARE(lastMessage().text, reason);
        QCOMPARE(lastMessage().title, QStringLiteral("Cannot save with that name"));
        // Hidden entries are counted as well, otherwise a file written for the ".maze" row would
        // go unnoticed.
        QVERIFY(QDir(f.levelsDir()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // QPointer turns null if the dialog has been deleted, so it is tested before isVisible()
        // is called.
        QVERIFY(dialog && dialog->isVisible());
    }

    // A level too large for the file format is refused as the dialog opens,
    // before a name is typed; a Save pressed anyway says why too.
    void tooLargeToSaveIsSaidAtOnce()
    {
        // One cell above the limit of 180.
        m.CreateLevel(181, 0);
        QPointer<SaveLevelForm> dialog = DesignerFixture::showFiles(SaveLevelForm::Save);
        // Nothing has been clicked yet, so this message comes from opening the dialog.
        QCOMPARE(int(f.messages->shown.size()), 1);
        QCOMPARE(lastMessage().text, QStringLiteral("This level cannot be saved.\nThe level is larger than 180 cells, "
                                                    "which the file format cannot hold."));
        QCOMPARE(lastMessage().icon, MsgIcon::Exclamation);
        QVERIFY(dialog && dialog->isVisible());

        dialog->FileNameT()->setText(QStringLiteral("huge"));
        clickAction(dialog);
        QCOMPARE(int(f.messages->shown.size()), 2);
        QCOMPARE(lastMessage().text, QStringLiteral("There was an error when attempting to save huge\nThe level is "
                                                    "larger than 180 cells, which the file format cannot hold."));
        QCOMPARE(lastMessage().title, QStringLiteral("Error - level not saved!!!"));
        QVERIFY(!QFile::exists(level(QStringLiteral("huge.mzl"))));

        // Loading or deleting, or saving a storable size, says nothing of it.
        DesignerFixture::showFiles(SaveLevelForm::Load);
        // The Load dialog above opened while the 181 level was still current. 180 is the largest
        // size that fits, so the count must stay at 2 after both openings.
        m.CreateLevel(180, 0);
        DesignerFixture::showFiles(SaveLevelForm::Save);
        QCOMPARE(int(f.messages->shown.size()), 2);
    }

    void loadFailuresSayWhy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // The explicit length keeps the final zero byte, which a plain C string constructor would
        // take as the terminator.
        QTest::newRow("cut short") << QByteArray("\x14\x01\x02\x00", 4)
                                   << "The file is shorter than its level size needs.";
        // The bytes are all 0xc8, which is 200, so the size is over the limit and must be reported
        // as such, not as a short file.
        QTest::newRow("size 200") << QByteArray(40404, '\xc8')
                                  << "The level is larger than 180 cells, which the file format cannot hold.";
        QTest::newRow("empty") << QByteArray() << "It is not a level file.";
    }
    void loadFailuresSayWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFile file(level(QStringLiteral("bad.mzl")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffered bytes, so the dialog reads the complete content.
        file.close();
        QPointer<SaveLevelForm> dialog = DesignerFixture::showFiles(SaveLevelForm::Load);
        dialog->refreshList();
        dialog->File1()->setCurrentRow(0);
        clickAction(dialog);
        QCOMPARE(int(f.messages->shown.size()), 1);
        QCOMPARE(lastMessage().text, QStringLiteral("There was an error when attempting to load bad\n") + reason);
        QCOMPARE(lastMessage().title, QStringLiteral("Error - level not loaded!!!"));
        // A failed load leaves the current level's size alone; in the "size 200" row a size taken
        // over too early would show up here.
        QCOMPARE(int(m.MazeSize), 20);
    }

    // The whole road on a disk that is really full: the designer says the save
    // failed and why, and the old level is intact and still loads.
    void fullDiskSaveSaysWhyAndKeepsTheOldLevel()
    {
        if (!FailingDisk::isRoot())
            QSKIP("mounting a small tmpfs needs root; tst_levelfiledisk covers a full disk by a file size limit");
        QString why;
        if (!FailingDisk::mountTmpfs(f.levelsDir(), 64 * 1024, &why))
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + why));
        // Noted straight after the mount, so that cleanup() unmounts even if one of the next
        // checks fails.
        mounted = f.levelsDir();
        // The old level is saved after the mount and before the disk is filled: it must lie on the
        // small disk, and there must still be room for it.
        QVERIFY(m.SaveLevelFile(level(QStringLiteral("maze1.mzl"))));
        const QByteArray old = fileBytes(level(QStringLiteral("maze1.mzl")));
        QVERIFY(FailingDisk::fillDisk(level(QStringLiteral("filler"))) > 0);

        // A bigger level than the old one of size 20, so its file needs more room than the one it
        // replaces.
        m.CreateLevel(120, 2);
        // Without these walls the save could ask about a way out of the maze, and the count of two
        // messages below would no longer hold.
        for (int i = 0; i <= 120; ++i) { // closed at its last shown column and row
            m.Maze.set(119, i, Cell::Wall);
            m.Maze.set(i, 119, Cell::Wall);
        }
        QPointer<SaveLevelForm> dialog = DesignerFixture::showFiles(SaveLevelForm::Save);
        dialog->FileNameT()->setText(QStringLiteral("maze1"));
        clickAction(dialog); // the question before replacing maze1 is answered OK
        QCOMPARE(int(f.messages->shown.size()), 2);
        QCOMPARE(f.messages->shown[0].title, QStringLiteral("Replace Level?"));
        QCOMPARE(lastMessage().text,
                 QStringLiteral("There was an error when attempting to save maze1\nThe disk is full."));
        QCOMPARE(lastMessage().title, QStringLiteral("Error - level not saved!!!"));
        QCOMPARE(lastMessage().icon, MsgIcon::Exclamation);
        // The failed save must not have cut short or partly overwritten the old file.
        QCOMPARE(fileBytes(level(QStringLiteral("maze1.mzl"))), old);
        // The state still holds the size 120 level at this point, so a size of 20 afterwards can
        // come only from the file.
        QVERIFY(m.LoadLevelFile(level(QStringLiteral("maze1.mzl"))));
        QCOMPARE(int(m.MazeSize), 20);
    }
};

// Supplies the application object that the widgets need.
QTEST_MAIN(TestLevelFileMessages)
#include "tst_levelfilemessages.moc"
