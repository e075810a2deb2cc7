// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of the game's actions: which virtual-key code a Qt key gives
// under a binding, which keys are refused and why, and the binding kept in
// the settings file and read back as the next start reads it.

#include "game/KeyBindings.h"
#include "game/Play.h"
#include "platform/UserSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Action = GameAction;

class TestKeyBindings : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    int files = 0;

    // A settings file no earlier reading in this process has seen, so what
    // is read comes from the disk.
    QString freshFile() { return dir.filePath(QStringLiteral("settings-%1.ini").arg(++files)); }

private slots:
    void init() { setUserSettingsFile(freshFile()); }
    void cleanupTestCase() { setUserSettingsFile(QString()); }

    // Bound keys give their action's code, whatever key they are; a default
    // key given away walks no more: an arrow is then "another key" (0), a
    // letter its own code, and P no longer pauses by its letter code.
    void virtualKeys_data()
    {
        QTest::addColumn<QList<int>>("rebind"); // action, slot, key, ...
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        using K = QList<int>;
        const K none;
        const K upToI{int(Action::WalkUp), 0, Qt::Key_I};
        const K pauseToHome{int(Action::Pause), 0, Qt::Key_Home};
        const K leftToThree{int(Action::WalkLeft), 1, Qt::Key_3};
        QTest::newRow("Up by default") << none << int(Qt::Key_Up) << int(Key::Up);
        QTest::newRow("D by default") << none << int(Qt::Key_D) << int(Key::Right);
        QTest::newRow("P by default") << none << int(Qt::Key_P) << int(Key::P);
        QTest::newRow("another letter") << none << int(Qt::Key_Q) << 81;
        QTest::newRow("a digit") << none << int(Qt::Key_3) << 51;
        QTest::newRow("another key") << none << int(Qt::Key_Home) << 0;
        QTest::newRow("I walks up") << upToI << int(Qt::Key_I) << int(Key::Up);
        QTest::newRow("Up given away") << upToI << int(Qt::Key_Up) << 0;
        QTest::newRow("W still walks up") << upToI << int(Qt::Key_W) << int(Key::Up);
        QTest::newRow("Home pauses") << pauseToHome << int(Qt::Key_Home) << int(Key::P);
        QTest::newRow("P given away") << pauseToHome << int(Qt::Key_P) << 0;
        QTest::newRow("3 walks left") << leftToThree << int(Qt::Key_3) << int(Key::Left);
        QTest::newRow("A given away") << leftToThree << int(Qt::Key_A) << 65;
    }
    void virtualKeys()
    {
        QFETCH(QList<int>, rebind);
        QFETCH(int, qtKey);
        QFETCH(int, code);
        KeyBindings keys = KeyBindings::defaults();
        if (!rebind.isEmpty()) {
            QString why;
            QVERIFY2(keys.bind(Action(rebind[0]), rebind[1], rebind[2], {}, &why), qPrintable(why));
        }
        QCOMPARE(keys.virtualKey(qtKey), code);
    }

    // A refused key changes nothing and says why in one sentence, naming the
    // action that holds it or what the window does with it.
    void refusals_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("why");
        const int up = int(Action::WalkUp), left = int(Action::WalkLeft), pause = int(Action::Pause);
        const int ctrl = int(Qt::ControlModifier), alt = int(Qt::AltModifier), meta = int(Qt::MetaModifier);
        QTest::newRow("another action's")
            << left << 0 << int(Qt::Key_W) << 0 << QStringLiteral("W is already a key for “Walk up”.");
        QTest::newRow("its own other key")
            << up << 1 << int(Qt::Key_Up) << 0 << QStringLiteral("Up is already a key for “Walk up”.");
        QTest::newRow("pause's, in an empty slot")
            << up << 1 << int(Qt::Key_P) << 0 << QStringLiteral("P is already a key for “Pause”.");
        QTest::newRow("M") << pause << 1 << int(Qt::Key_M) << 0
                           << QStringLiteral("M is taken by the window: it switches the sound off and on.");
        QTest::newRow("F11") << up << 0 << int(Qt::Key_F11) << 0
                             << QStringLiteral(
                                    "F11 is taken by the window: it switches between full screen and a window.");
        const QString next =
            QStringLiteral("%1 is taken by the window: after a completed level it starts the next one.");
        QTest::newRow("N") << up << 0 << int(Qt::Key_N) << 0 << next.arg("N");
        QTest::newRow("Return") << up << 0 << int(Qt::Key_Return) << 0 << next.arg("Return");
        QTest::newRow("Enter") << up << 0 << int(Qt::Key_Enter) << 0 << next.arg("Enter");
        QTest::newRow("R") << up << 0 << int(Qt::Key_R) << 0
                           << QStringLiteral(
                                  "R is taken by the window: after a completed level it starts the same one again.");
        QTest::newRow("V") << up << 0 << int(Qt::Key_V) << 0
                           << QStringLiteral(
                                  "V is taken by the window: after a completed level it plays your best run again.");
        QTest::newRow("Escape") << up << 0 << int(Qt::Key_Escape) << 0
                                << QStringLiteral("Esc is taken by the window: it stops a replay.");
        const QString tick = QStringLiteral("%1 is taken by the window: it plays a replay one tick at a time.");
        QTest::newRow("T") << up << 0 << int(Qt::Key_T) << 0 << tick.arg("T");
        QTest::newRow(".") << up << 0 << int(Qt::Key_Period) << 0 << tick.arg(".");
        const QString speed = QStringLiteral("%1 is taken by the window: it sets the speed of a replay.");
        QTest::newRow("1") << up << 0 << int(Qt::Key_1) << 0 << speed.arg("1");
        QTest::newRow("2") << up << 0 << int(Qt::Key_2) << 0 << speed.arg("2");
        QTest::newRow("4") << up << 0 << int(Qt::Key_4) << 0 << speed.arg("4");
        QTest::newRow("Space") << up << 0 << int(Qt::Key_Space) << 0
                               << QStringLiteral("Space is taken by the window: it pauses and resumes a replay.");
        const QString map = QStringLiteral("%1 is taken by the window: it shows the whole maze.");
        QTest::newRow("Tab") << up << 0 << int(Qt::Key_Tab) << 0 << map.arg("Tab");
        QTest::newRow("Shift+Tab") << up << 0 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << map.arg("Shift+Tab");
        const QString command = QStringLiteral("%1 is taken by the window: keys held with Ctrl or Alt belong to its "
                                               "menus and commands, such as Ctrl+Q to quit.");
        QTest::newRow("Ctrl+Q") << up << 0 << int(Qt::Key_Q) << ctrl << command.arg("Ctrl+Q");
        QTest::newRow("Alt+K, a free key") << up << 0 << int(Qt::Key_K) << alt << command.arg("Alt+K");
        QTest::newRow("Meta+K") << up << 0 << int(Qt::Key_K) << meta << command.arg("Meta+K");
        QTest::newRow("Shift alone") << up << 0 << int(Qt::Key_Shift) << 0
                                     << QStringLiteral("Shift cannot be used alone.");
        QTest::newRow("an unknown key") << up << 0 << int(Qt::Key_unknown) << 0
                                        << QStringLiteral(
                                               "This key cannot be told apart from others, so it cannot be used.");
    }
    void refusals()
    {
        QFETCH(int, action);
        QFETCH(int, slot);
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(QString, why);
        KeyBindings keys = KeyBindings::defaults();
        QCOMPARE(keys.refusal(Action(action), slot, qtKey, Qt::KeyboardModifiers(modifiers)), why);
        QString said;
        QVERIFY(!keys.bind(Action(action), slot, qtKey, Qt::KeyboardModifiers(modifiers), &said));
        QCOMPARE(said, why);
        QVERIFY(keys == KeyBindings::defaults());
    }

    // Shift and the keypad change no key: Shift+K binds K, keypad 8 binds 8;
    // a slot may take again the key it holds.
    void modifiersThatDoNotCount()
    {
        KeyBindings keys = KeyBindings::defaults();
        QVERIFY(keys.bind(Action::WalkUp, 0, Qt::Key_K, Qt::ShiftModifier));
        QVERIFY(keys.bind(Action::WalkDown, 0, Qt::Key_8, Qt::KeypadModifier));
        QVERIFY(keys.bind(Action::WalkRight, 1, Qt::Key_D));
        QCOMPARE(keys.keys(Action::WalkUp), QList<int>({Qt::Key_K, Qt::Key_W}));
        QCOMPARE(keys.keys(Action::WalkDown), QList<int>({Qt::Key_8, Qt::Key_S}));
        QCOMPARE(keys.keys(Action::WalkRight), QList<int>({Qt::Key_Right, Qt::Key_D}));
        QCOMPARE(keys.virtualKey(Qt::Key_8), int(Key::Down));
    }

    // Stored, then read from the file as the next start reads it: the same
    // keys, also those whose names need quoting in the file.
    void keptAcrossARestart()
    {
        KeyBindings keys = KeyBindings::defaults();
        QVERIFY(keys.bind(Action::WalkUp, 0, Qt::Key_Comma));
        QVERIFY(keys.bind(Action::WalkLeft, 1, Qt::Key_Adiaeresis));
        QVERIFY(keys.bind(Action::WalkDown, 0, Qt::Key_F5));
        QVERIFY(keys.bind(Action::Pause, 1, Qt::Key_QuoteDbl));
        QVERIFY(keys.bind(Action::Pause, 0, Qt::Key_Home));
        QVERIFY(keys.store());

        const QString stored = freshFile();
        QVERIFY(QFile::copy(dir.filePath(QStringLiteral("settings-%1.ini").arg(files - 1)), stored));
        setUserSettingsFile(stored);
        const KeyBindings read = KeyBindings::stored();
        QCOMPARE(read.keys(Action::WalkUp), QList<int>({Qt::Key_Comma, Qt::Key_W}));
        QCOMPARE(read.keys(Action::WalkLeft), QList<int>({Qt::Key_Left, Qt::Key_Adiaeresis}));
        QCOMPARE(read.keys(Action::WalkDown), QList<int>({Qt::Key_F5, Qt::Key_S}));
        QCOMPARE(read.keys(Action::Pause), QList<int>({Qt::Key_Home, Qt::Key_QuoteDbl}));
        QVERIFY(read == keys);
    }

    // A file edited by hand: a key the window keeps, another action's key,
    // a combination, a word that names no key, and a third key are dropped;
    // an action left without a key gets back its defaults that are free.
    void aHandEditedFileBindsWhatItCan()
    {
        QFile file(dir.filePath(QStringLiteral("settings-%1.ini").arg(files)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[keys]\n"
                   "walkUp=M, W\n"
                   "walkLeft=W, Left, Home\n"
                   "walkDown=Ctrl+S, nonsense\n"
                   "pause=Up\n");
        file.close();
        const KeyBindings keys = KeyBindings::stored();
        QCOMPARE(keys.keys(Action::WalkUp), QList<int>{Qt::Key_W});
        QCOMPARE(keys.keys(Action::WalkRight), QList<int>({Qt::Key_Right, Qt::Key_D}));
        QCOMPARE(keys.keys(Action::WalkDown), QList<int>({Qt::Key_Down, Qt::Key_S}));
        QCOMPARE(keys.keys(Action::WalkLeft), QList<int>({Qt::Key_Left, Qt::Key_Home}));
        QCOMPARE(keys.keys(Action::Pause), QList<int>{Qt::Key_Up});
        QCOMPARE(keys.virtualKey(Qt::Key_Up), int(Key::P));
    }

    // No file at all: the defaults.
    void noFileGivesTheDefaults() { QVERIFY(KeyBindings::stored() == KeyBindings::defaults()); }
};

QTEST_MAIN(TestKeyBindings)
#include "tst_keybindings.moc"
