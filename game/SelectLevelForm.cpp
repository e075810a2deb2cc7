#include "game/SelectLevelForm.h"

#include "game/GForm.h"
#include "game/Sprites.h"
#include "platform/FileStore.h"
#include "platform/MessageBox.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
QPointer<SelectLevelForm> g_chooser;
}

SelectLevelForm *SelectLevelForm::showFor(GForm *game)
{
    SelectLevelForm *chooser = singleDialog(g_chooser, [] { return new SelectLevelForm(); }, false); // it has a place of its own
    chooser->attach(game);
    chooser->refresh();
    chooser->showOnTop();
    return chooser;
}

SelectLevelForm *SelectLevelForm::current()
{
    return g_chooser.data();
}

SelectLevelForm::SelectLevelForm() : FixedDialog(QStringLiteral("Select a Level"), QSize(252, 267))
{
    move(153, 98);

    m_file1 = new QListWidget(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(8, 8, 137, 214);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(152, 16, 89, 33);
    m_cmdLoad = new QPushButton(QStringLiteral("Load"), this);
    m_cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    m_cmdLoad->setGeometry(152, 192, 89, 33);
    m_cmdLoad->setDefault(true);
    m_label1 = new QLabel(QStringLiteral("Every bone, every maze. Mind the ghosts' eyes!"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(8, 232, 249, 33);
    m_label1->setWordWrap(true);

    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdLoad, &QPushButton::clicked, this, &SelectLevelForm::cmdLoad_Click);
    connect(m_file1, &QListWidget::itemDoubleClicked, this, &SelectLevelForm::cmdLoad_Click);

    m_folder = ResourcePaths::levels();
    refresh();
}

void SelectLevelForm::attach(GForm *game)
{
    if (m_game == game)
        return;
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    m_cmdLoad->setEnabled(game != nullptr);
    if (game)
        connect(game, &QObject::destroyed, this, [this] { m_cmdLoad->setEnabled(false); });
}

void SelectLevelForm::refresh()
{
    const QString selected = m_file1->currentItem() ? m_file1->currentItem()->text() : QString();
    m_file1->clear();
    m_file1->addItems(fileStore().list(m_folder, QStringLiteral("*.mzl")));
    const auto found = m_file1->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty())
        m_file1->setCurrentItem(found.first());
}

void SelectLevelForm::cmdLoad_Click()
{
    if (!m_game)
        return; // the game window went away (the designer replaced it)
    const QString name = m_file1->currentItem() ? m_file1->currentItem()->text() : QString();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Please select a level first!"), QStringLiteral("No level selected!!!"),
               MsgIcon::Exclamation);
        return;
    }
    MurkMod &m = MurkMod::instance();
    // Kept so that a level with no room to play leaves the current one as it was.
    const MazeGrid oldMaze = m.Maze;
    const Byte oldSize = m.MazeSize, oldWall = m.LevelWallType, oldFloor = m.LevelFloorType;
    LevelFileError why{};
    if (!m.LoadLevelFile(m_folder + QDir::separator() + name, &why)) {
        MsgBox(LevelFile::withReason(QStringLiteral("Error occured when attempting to load the level!"), why),
               QStringLiteral("Muff Up!!! Level not loaded!"), MsgIcon::Exclamation);
        return;
    }
    if (!m_game->startLevel()) {
        m.Maze = oldMaze;
        m.MazeSize = oldSize;
        m.LevelWallType = oldWall;
        m.LevelFloorType = oldFloor;
        MsgBox(QStringLiteral("This level has too little room for its bones, ghosts and player, so it cannot be "
                              "played. Open it in the Level Designer and clear some walls."),
               QStringLiteral("Level too small to play"), MsgIcon::Exclamation);
        return;
    }
    close();
}
