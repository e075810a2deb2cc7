// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File > Settings through the real game window: opening it pauses, a key is
// rebound by clicking it and pressing the new one (and walks the player at
// once, in place of the old one), refusals say why, each choice reaches what
// it switches and is kept for the next start, the sound note tells when
// nothing can be heard, and the layout holds longer words than English has.

#include "PlayFixture.h"

#include "game/GForm.h"
#include "game/SettingsForm.h"
#include "game/StretchView.h"
#include "platform/AppPaths.h"
#include "platform/SdlLibrary.h"
#include "platform/UserSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTranslator>
#include <QtTest>
#include <optional>

using namespace playtest;

namespace {
// Every text half as long again: each word grows by half its letters, as a
// German or French word often is against the English one.
class LongerWords : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int n) const override
    {
        Q_UNUSED(context);
        QString text = QString::fromUtf8(sourceText);
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        QString out;
        qsizetype from = 0;
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += text.mid(from, m.capturedEnd() - from) + m.captured().left((m.capturedLength() + 1) / 2);
            from = m.capturedEnd();
        }
        out += text.mid(from);
        return n >= 0 ? out.replace(QStringLiteral("%n"), QString::number(n)) : out;
    }
};

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}
} // namespace

class TestSettingsForm : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList log;
    LoggedSound *sound = nullptr;
    RecordingPictures pictures;
    int files = 0;
    QString settingsFile;

    QString freshFile() { return dir.filePath(QStringLiteral("settings-%1.ini").arg(++files)); }

    // A game window with a level in play: an open 10-cell floor, the player
    // at (5, 5) facing up, no ghosts, bones enough never to complete it; the
    // test makes the ticks.
    GForm *playing()
    {
        GForm *game = GForm::open(murk());
        openMaze(10);
        ClockSeededRandom chance(3);
        UseRandom useRandom(chance);
        if (!game->startLevel())
            return nullptr;
        game->MoveT().setInterval(24 * 3600 * 1000);
        openMaze(10);
        murk().Ghosts.clear();
        murk().GhostMax = 0;
        putPlayer(5, 5, Dir::Up);
        murk().BonesLeft = 5;
        return game;
    }
    static SettingsForm *openSettings(GForm *game)
    {
        game->settingsAction()->trigger();
        SettingsForm *settings = SettingsForm::current();
        if (settings && !QTest::qWaitForWindowActive(settings))
            return nullptr;
        return settings;
    }
    // Clicks a key's button and presses `key` on it, as a player does.
    static void rebind(SettingsForm *settings, GameAction action, int slot, Qt::Key key,
                       Qt::KeyboardModifiers modifiers = {})
    {
        QPushButton *button = settings->keyButton(action, slot);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, key, modifiers);
    }
    static QPoint player() { return QPoint(murk().Player.X, murk().Player.Y); }
    static void press(GForm *game, Qt::Key key)
    {
        game->activateWindow();
        QTest::keyClick(game, key);
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        setAppDir(dir.path());
        // What SDL would play to, where a test uses it: nothing real.
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
        sound = new LoggedSound(log);
        setPictureLoader(&pictures);
    }
    void init()
    {
        settingsFile = freshFile();
        setUserSettingsFile(settingsFile);
        setSoundMuted(false);
        setSoundVolume(100);
        murk().reset();
        sound->calls.clear();
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase()
    {
        setUserSettingsFile(QString());
        setSoundMuted(false);
        setSoundVolume(100);
        delete sound;
        setPictureLoader(nullptr);
        setAppDir(QString());
    }

    // File > Settings... (Ctrl+,) opens one modeless dialog over the game,
    // centred on it, and pauses the level as opening a menu does.
    void opensOnceOverTheGameAndPauses()
    {
        GForm *game = playing();
        QVERIFY(game);
        QVERIFY(QTest::qWaitForWindowActive(game));
        QCOMPARE(game->settingsAction()->text(), QStringLiteral("Se&ttings…"));
        QCOMPARE(game->settingsAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
        QVERIFY(game->MoveT().isActive());
        QTest::keyClick(game, Qt::Key_Comma, Qt::ControlModifier);
        SettingsForm *settings = SettingsForm::current();
        QVERIFY(settings && settings->isVisible());
        QVERIFY(!settings->isModal());
        QCOMPARE(settings->parentWidget(), game);
        QCOMPARE(settings->windowTitle(), QStringLiteral("Settings"));
        QVERIFY(!game->MoveT().isActive());
        QVERIFY(game->PausedL()->isVisible());
        const QPoint off = settings->frameGeometry().center() - game->frameGeometry().center();
        QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));

        game->settingsAction()->trigger();
        QCOMPARE(SettingsForm::current(), settings);
        int dialogs = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            dialogs += qobject_cast<SettingsForm *>(w) != nullptr;
        QCOMPARE(dialogs, 1);

        // It goes with its game window, off the screen before the goodbye.
        QPointer<SettingsForm> alive(settings);
        bool shownAtGoodbye = true;
        sound->onPlay = [&](const QString &) { shownAtGoodbye = alive && alive->isVisible(); };
        game->close();
        sound->onPlay = nullptr;
        QVERIFY(!shownAtGoodbye);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive.isNull());
    }

    // The rebound key walks at once and the default one it replaced only
    // makes a footstep; the other default key of the action still walks.
    void aReboundKeyWalksAndTheOldOneDoesNot()
    {
        GForm *game = playing();
        QVERIFY(game);
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        QCOMPARE(settings->keyButton(GameAction::WalkUp, 0)->text(), QStringLiteral("Up"));
        QTest::mouseClick(settings->keyButton(GameAction::WalkUp, 0), Qt::LeftButton);
        QVERIFY(settings->capturing());
        QCOMPARE(settings->keyButton(GameAction::WalkUp, 0)->text(), QStringLiteral("Press a key…"));
        QCOMPARE(settings->keysNote()->text(),
                 QStringLiteral("Press the new key for “Walk up”. Esc keeps the old one."));
        QTest::keyClick(settings->keyButton(GameAction::WalkUp, 0), Qt::Key_I);
        QVERIFY(!settings->capturing());
        QCOMPARE(settings->keyButton(GameAction::WalkUp, 0)->text(), QStringLiteral("I"));
        settings->cmdDone()->click();

        press(game, Qt::Key_P); // resumes: the dialog paused the game
        QVERIFY(game->MoveT().isActive());
        const Byte frame = murk().StepFrame;
        press(game, Qt::Key_Up);
        QCOMPARE(player(), QPoint(5, 5));
        QCOMPARE(int(murk().StepFrame), (frame + 1) % 4); // a footstep, as any other key
        press(game, Qt::Key_I);
        QCOMPARE(player(), QPoint(5, 4));
        press(game, Qt::Key_W);
        QCOMPARE(player(), QPoint(5, 3));
        press(game, Qt::Key_D); // the other actions are as they were
        press(game, Qt::Key_D);
        QCOMPARE(player(), QPoint(6, 3));
    }

    // Kept across a restart: the next game window reads the settings file
    // afresh (a copy of it, which no reading in this process has seen) and
    // walks with the same keys; the dialog shows them.
    void aRebindingIsKeptForTheNextStart()
    {
        GForm *game = GForm::open(murk());
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        rebind(settings, GameAction::WalkLeft, 1, Qt::Key_J);
        rebind(settings, GameAction::Pause, 1, Qt::Key_Home);
        QVERIFY(fileLines(settingsFile).contains(QStringLiteral("walkLeft=Left, J")));
        game->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QString restarted = freshFile();
        QVERIFY(QFile::copy(settingsFile, restarted));
        setUserSettingsFile(restarted);
        game = GForm::open(murk());
        QCOMPARE(game->virtualKey(Qt::Key_J), int(Key::Left));
        QCOMPARE(game->virtualKey(Qt::Key_A), 65); // a letter again
        QCOMPARE(game->virtualKey(Qt::Key_Home), int(Key::P));
        QCOMPARE(game->virtualKey(Qt::Key_P), int(Key::P));
        settings = openSettings(game);
        QVERIFY(settings);
        QCOMPARE(settings->keyButton(GameAction::WalkLeft, 1)->text(), QStringLiteral("J"));
        QCOMPARE(settings->keyButton(GameAction::Pause, 1)->text(), QStringLiteral("Home"));

        // Default keys puts them all back, for this start and the next.
        settings->defaultKeys()->click();
        QVERIFY(game->keyBindings() == KeyBindings::defaults());
        QCOMPARE(settings->keyButton(GameAction::WalkLeft, 1)->text(), QStringLiteral("A"));
        QCOMPARE(settings->keyButton(GameAction::Pause, 1)->text(), QStringLiteral("(none)"));
        QVERIFY(KeyBindings::stored() == KeyBindings::defaults());
    }

    // A refused key leaves every key as it was, says why, and the button
    // waits for another key; Esc ends the wait without closing the dialog.
    // No key reaches the dialog's own letters or buttons meanwhile.
    void refusedKeysSayWhy_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("why");
        QTest::newRow("another action's key")
            << int(Qt::Key_W) << 0 << QStringLiteral("W is already a key for “Walk up”.");
        QTest::newRow("the window's M") << int(
            Qt::Key_M) << 0 << QStringLiteral("M is taken by the window: it switches the sound off and on.");
        QTest::newRow("Enter, not Done")
            << int(Qt::Key_Return) << 0
            << QStringLiteral("Return is taken by the window: after a completed level it starts the next one.");
        QTest::newRow("Space, not a click")
            << int(Qt::Key_Space) << 0
            << QStringLiteral("Space is taken by the window: it pauses and resumes a replay.");
        const QString command = QStringLiteral("%1 is taken by the window: keys held with Ctrl or Alt belong to its "
                                               "menus and commands, such as Ctrl+Q to quit.");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << command.arg("Ctrl+Q");
        QTest::newRow("Alt+S, the dialog's own letter")
            << int(Qt::Key_S) << int(Qt::AltModifier) << command.arg("Alt+S");
    }
    void refusedKeysSayWhy()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, why);
        GForm *game = GForm::open(murk());
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        QPushButton *left = settings->keyButton(GameAction::WalkLeft, 0);
        QTest::mouseClick(left, Qt::LeftButton);
        QTest::keyClick(left, Qt::Key_Shift); // waits for the key it comes with
        QVERIFY(settings->capturing());
        QTest::keyClick(left, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(settings->keysNote()->text(), why);
        QVERIFY(settings->capturing());
        QVERIFY(settings->isVisible());
        QVERIFY(settings->soundOn()->isChecked()); // Alt+S did not reach "&Sounds on"
        QVERIFY(game->keyBindings() == KeyBindings::defaults());

        QTest::keyClick(left, Qt::Key_Escape);
        QVERIFY(!settings->capturing());
        QVERIFY(settings->isVisible());
        QCOMPARE(left->text(), QStringLiteral("Left"));
        QVERIFY(game->keyBindings() == KeyBindings::defaults());
        QVERIFY(!QFile::exists(settingsFile) || !fileLines(settingsFile).contains(QStringLiteral("[keys]")));
    }

    // The sound switch is M's (and M's is the dialog's), the volume is every
    // sound's and is heard at once; both are kept.
    void soundAndVolume()
    {
        GForm *game = GForm::open(murk());
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        QVERIFY(settings->soundOn()->isChecked());
        settings->soundOn()->click();
        QVERIFY(soundMuted());
        QCOMPARE(Settings::value(Settings::Muted), true);
        QVERIFY(!settings->volume()->isEnabled());
        PlaySoundFile(QStringLiteral("pop.wav"), SoundAsync);
        QVERIFY(sound->calls.empty());
        press(game, Qt::Key_M); // on again, by the key: the dialog follows
        QVERIFY(!soundMuted());
        QVERIFY(settings->soundOn()->isChecked());
        QVERIFY(settings->volume()->isEnabled());

        settings->volume()->setValue(40); // as the keyboard or a click on the groove does
        QCOMPARE(soundVolume(), 40);
        QCOMPARE(Settings::value(Settings::Volume), 40);
        QCOMPARE(settings->volumeValue()->text(), QStringLiteral("40 %"));
        QCOMPARE(sound->names(), QStringList{QStringLiteral("pop.wav")}); // heard at the new volume

        // A drag is heard and kept once, when let go.
        sound->calls.clear();
        settings->volume()->setSliderDown(true);
        settings->volume()->setValue(70);
        settings->volume()->setValue(80);
        QCOMPARE(soundVolume(), 80);
        QVERIFY(sound->calls.empty());
        QCOMPARE(Settings::value(Settings::Volume), 40);
        settings->volume()->setSliderDown(false);
        QCOMPARE(Settings::value(Settings::Volume), 80);
        QCOMPARE(int(sound->calls.size()), 1);

        // The next start plays at the kept volume.
        game->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setSoundVolume(100);
        GForm::open(murk());
        QCOMPARE(soundVolume(), 80);
    }

    // Full screen is F11's; each follows the other.
    void fullScreenIsF11s()
    {
        GForm *game = GForm::open(murk());
        QVERIFY(game->isFullScreen());
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        QVERIFY(settings->fullScreen()->isChecked());
        settings->fullScreen()->click();
        QVERIFY(!game->isFullScreen());
        QCOMPARE(Settings::value(Settings::FullScreen), false);
        QTest::keyClick(game, Qt::Key_F11);
        QVERIFY(game->isFullScreen());
        QVERIFY(settings->fullScreen()->isChecked());
    }

    // Switched off, another program taking the keyboard does not pause the
    // level: no pause is even planned. On (the default), one is.
    void pauseOnFocusLoss_data()
    {
        QTest::addColumn<bool>("switchOff");
        QTest::newRow("on, as out of the box") << false;
        QTest::newRow("switched off") << true;
    }
    void pauseOnFocusLoss()
    {
        QFETCH(bool, switchOff);
        GForm *game = playing();
        QVERIFY(game);
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        QVERIFY(settings->pauseOnFocusLoss()->isChecked());
        if (switchOff)
            settings->pauseOnFocusLoss()->click();
        QCOMPARE(game->pausesOnFocusLoss(), !switchOff);
        QCOMPARE(Settings::value(Settings::PauseOnFocusLoss), !switchOff);
        settings->close();
        press(game, Qt::Key_P);
        QVERIFY(game->MoveT().isActive());

        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(game->focusLossTimer().isActive(), !switchOff);
        QCoreApplication::processEvents();
        QVERIFY(game->MoveT().isActive());
        QVERIFY(!game->PausedL()->isVisible());
        if (!switchOff) {
            // Switched off while the pause is on its way: it does not come.
            game->setPauseOnFocusLoss(false);
            QVERIFY(!game->focusLossTimer().isActive());
        }
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
    }

    // The gamepad switch is the game's (its presses: tst_gamepad); the
    // language is kept for the next start (which loads it: tst_translations).
    void gamepadAndLanguageAreKept()
    {
        GForm *game = GForm::open(murk());
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        QVERIFY(settings->gamepad()->isChecked());
        settings->gamepad()->click();
        QVERIFY(!game->gamepadEnabled());
        QCOMPARE(Settings::value(Settings::Gamepad), false);

        QComboBox *language = settings->language();
        QCOMPARE(language->currentIndex(), 0);
        QCOMPARE(language->currentText(), QStringLiteral("The system's language"));
        QStringList offered;
        for (int i = 1; i < language->count(); ++i)
            offered << language->itemText(i);
        QCOMPARE(offered, QStringList({"English", "Deutsch", "Français", "Español", "Italiano", "Nederlands",
                                       "Português (Brasil)"}));
        language->setCurrentIndex(2);
        emit language->activated(2);
        QCOMPARE(Settings::value(Settings::Language), QStringLiteral("de"));
        QCOMPARE(settings->windowTitle(), QStringLiteral("Settings")); // not before the next start

        game->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game = GForm::open(murk());
        QVERIFY(!game->gamepadEnabled());
        settings = openSettings(game);
        QVERIFY(settings);
        QVERIFY(!settings->gamepad()->isChecked());
        QCOMPARE(settings->language()->currentText(), QStringLiteral("Deutsch"));
    }

    // Beside the sound controls the dialog says when nothing can be heard,
    // from the moment it opens: without the SDL library (a name no system
    // has), with a device SDL cannot open (a driver that does not exist),
    // and at volume 0.
    void saysWhenNothingCanBeHeard_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("note");
        QTest::newRow("heard") << "recorder" << 50 << QString();
        QTest::newRow("volume 0") << "recorder" << 0 << QStringLiteral("No sound can be heard at volume 0.");
        QTest::newRow("no library") << "missing library" << 100
                                    << QStringLiteral("No sound can be heard: the SDL sound library is not installed.");
        QTest::newRow("no device") << "no such driver" << 100
                                   << QStringLiteral("No sound can be heard: no sound device could be opened.");
    }
    void saysWhenNothingCanBeHeard()
    {
        QFETCH(QString, player);
        QFETCH(int, volume);
        QFETCH(QString, note);
        SdlLibrary missing(QStringLiteral("SDL2-not-installed-here"), 0);
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        std::optional<SdlSoundPlayer> sdl;
        const auto restore = qScopeGuard([&] {
            qputenv("SDL_AUDIODRIVER", driver);
            setSoundPlayer(sound);
        });
        if (player == QLatin1String("missing library")) {
            sdl.emplace(std::function<void()>{}, &missing);
        } else if (player == QLatin1String("no such driver")) {
            qputenv("SDL_AUDIODRIVER", "murkhollow-no-such-driver");
            sdl.emplace();
        }
        if (sdl)
            setSoundPlayer(&*sdl);

        GForm *game = GForm::open(murk());
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        if (volume != settings->volume()->value())
            settings->volume()->setValue(volume);
        QCOMPARE(settings->soundNote()->text(), note);
        QCOMPARE(settings->soundNote()->isVisible(), !note.isEmpty());
        if (!note.isEmpty())
            QVERIFY(settings->soundNote()->heightForWidth(settings->soundNote()->width())
                    <= settings->soundNote()->height());
        game->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A device lost while the dialog is open is said at once, and the note
    // goes when sounds can be heard again.
    void theNoteFollowsTheDevice()
    {
        class ScriptedOutput : public RecordingSound {
        public:
            using SoundPlayer::setOutput;
        } device;
        device.setOutput(SoundOutput::Ready);
        setSoundPlayer(&device);
        const auto restore = qScopeGuard([&] { setSoundPlayer(sound); });
        GForm *game = GForm::open(murk());
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        QVERIFY(settings->soundNote()->isHidden());
        device.setOutput(SoundOutput::DeviceLost);
        QCOMPARE(settings->soundNote()->text(), QStringLiteral("No sound can be heard: the sound device was lost."));
        QVERIFY(settings->soundNote()->isVisible());
        device.setOutput(SoundOutput::Ready);
        QVERIFY(settings->soundNote()->isHidden());
        game->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every text has room, in English, with every word half as long again
    // (German and French words often are), and in a font half as big again:
    // nothing is cut off, nothing overlaps, the dialog still fits a 1024 x
    // 768 screen, and it does not change its size as the notes change.
    void everyTextHasRoom_data()
    {
        QTest::addColumn<bool>("longer");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("English") << false << 1.0;
        QTest::newRow("longer words") << true << 1.0;
        QTest::newRow("font x1.5") << false << 1.5;
    }
    void everyTextHasRoom()
    {
        QFETCH(bool, longer);
        QFETCH(qreal, scale);
        LongerWords translator;
        if (longer)
            QCoreApplication::installTranslator(&translator);
        const QFont original = QApplication::font();
        const auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&translator);
            QApplication::setFont(original);
        });
        QFont font = original;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else
            font.setPixelSize(qRound(font.pixelSize() * scale));
        QApplication::setFont(font);

        GForm *game = GForm::open(murk());
        SettingsForm *settings = openSettings(game);
        QVERIFY(settings);
        if (longer)
            QVERIFY(settings->windowTitle().startsWith(QStringLiteral("SettingsSett")));
        // The longest note the keys can show, and a capture: the dialog had
        // room for it and keeps its size.
        const QSize before = settings->size();
        rebind(settings, GameAction::WalkUp, 0, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(settings->capturing());
        settings->layout()->activate();
        QCOMPARE(settings->size(), before);
        const QRect inside(QPoint(), settings->size());
        QVERIFY2(settings->width() <= 1024 && settings->height() <= 768,
                 qPrintable(QStringLiteral("%1 x %2").arg(settings->width()).arg(settings->height())));
        const QList<QWidget *> widgets = settings->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (!w->isVisible() || w->isWindow())
                continue;
            const QString name = w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
            QVERIFY2(inside.contains(QRect(w->mapTo(settings, QPoint()), w->size())), qPrintable(name));
            const auto *label = qobject_cast<QLabel *>(w);
            if (label && label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(name + QStringLiteral(": ") + label->text()));
            } else if (label || qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)) {
                QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->minimumSizeHint().height(),
                         qPrintable(QStringLiteral("%1 is %2 wide, needs %3")
                                        .arg(name)
                                        .arg(w->width())
                                        .arg(w->sizeHint().width())));
            }
            // Siblings share no pixel.
            for (QWidget *other : widgets)
                if (other != w && other->parentWidget() == w->parentWidget() && other->isVisible()
                    && !other->isWindow())
                    QVERIFY2(!w->geometry().intersects(other->geometry()),
                             qPrintable(name + QStringLiteral(" overlaps ") + other->objectName()));
        }
        game->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestSettingsForm)
#include "tst_settingsform.moc"
