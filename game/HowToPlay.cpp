// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/HowToPlay.h"

#include "game/Sprites.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <iterator>
#include <utility>

namespace {
// Builds a help page that lies over the whole parent widget, dims what is beneath and shows a
// panel of text, ghost pictures and keys. The constructor makes the labels and layouts once,
// without sizes. Each showing goes through showOver(), which takes the pictures and calls fitTo();
// that tries smaller and smaller text units, applySizes() setting fonts, pictures and spacing for
// each, until the panel fits. Labels and their roles sit in two parallel lists, as do icons and
// pictures, so one index must serve both. However the page is closed, dismiss() hides it and then
// emits dismissed().
enum Role { Title, Heading, Text, KeyName, Footer };

const QColor Backdrop(0, 0, 0, 170); // over the game, which stays faintly in view
const QColor PanelFill(30, 27, 40);
const QColor PanelEdge(236, 200, 120);
const QColor TextColour(220, 214, 230);
const QColor HeadingColour(236, 200, 120);
const QColor KeyColour(236, 228, 200);
const QColor FooterColour(140, 132, 160);

// The moods in the order a ghost usually goes through them.
constexpr Byte MoodOrder[] = {GhostState::Normal, GhostState::Alert, GhostState::Angry, GhostState::Confused};
constexpr int FacingDown = 2; // towards the player reading this

// The text size is a share of the view's height, shrunk until the panel
// fits; never below this many pixels.
constexpr int SmallestUnit = 9;

// An empty sequence gives an empty string, which the key list in the constructor takes as a row to
// leave out.
QString keyName(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}
} // namespace

HowToPlay::HowToPlay(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("howToPlay"));
    // Hidden explicitly, so that showing the parent does not bring the page up with it; only
    // showOver() does.
    hide();
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("howToPlayPanel"));
    // A plain child widget paints no background of its own; without this the dimmed game would
    // show through behind the text.
    m_panel->setAutoFillBackground(true);
    QPalette colours = m_panel->palette();
    colours.setColor(QPalette::Window, PanelFill);
    colours.setColor(QPalette::WindowText, TextColour);
    m_panel->setPalette(colours);

    auto *outer = new QVBoxLayout(m_panel);
    outer->addWidget(addLabel(tr("How to play", "the title of the page"), Title), 0, Qt::AlignHCenter);
    auto *columns = new QHBoxLayout;
    // The columns must stay the second item of the outer layout, after the title: applySizes()
    // finds them by that position. The stretch of 1 gives them the spare height.
    outer->addLayout(columns, 1);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left, 5);
    columns->addLayout(right, 4);

    left->addWidget(addLabel(tr("The goal", "How to play: a heading"), Heading));
    left->addWidget(addLabel(
        tr("Collect every bone in the maze. The last bone completes the level, and your time is kept."), Text));
    left->addWidget(addLabel(tr("Walking", "How to play: a heading"), Heading));
    left->addWidget(addLabel(tr("An arrow key (or W, A, S, D) first turns you to face its way; press it again to "
                                "walk one cell. Hold it down to keep walking."),
                             Text));
    left->addWidget(addLabel(tr("The ghosts", "How to play: a heading"), Heading));
    left->addWidget(addLabel(tr("A ghost sees straight ahead, six cells at most. Only walls block its sight: bones "
                                "and other ghosts do not. Its colour tells its mood:"),
                             Text));
    const QString moods[] = {
        tr("Normal: just placed, it drifts your way now and then."),
        tr("Alert: it has seen you and comes straight on."),
        tr("Angry: it hunts you down the corridors."),
        tr("Confused: it ran into a wall, and comes your way less often."),
    };
    static_assert(std::size(moods) == std::size(MoodOrder), "a text for every mood shown");
    auto *moodGrid = new QGridLayout;
    left->addLayout(moodGrid);
    // Icons are stored in MoodOrder's order, the order in which showOver() collects the pictures,
    // so icon i gets picture i and stands beside text i.
    for (int i = 0; i < int(std::size(MoodOrder)); ++i) {
        auto *icon = new QLabel(m_panel);
        icon->setObjectName(QStringLiteral("mood%1").arg(i));
        m_moodIcons << icon;
        moodGrid->addWidget(icon, i, 0, Qt::AlignCenter);
        moodGrid->addWidget(addLabel(moods[i], Text), i, 1, Qt::AlignVCenter);
    }
    moodGrid->setColumnStretch(1, 1);
    left->addWidget(addLabel(tr("Caught", "How to play: the heading of what a ghost's catch does"), Heading));
    left->addWidget(addLabel(tr("A catch does not end the game: the level is laid out afresh, with every bone back "
                                "in the maze, and play goes on."),
                             Text));
    left->addStretch(1);

    right->addWidget(addLabel(tr("Keys", "How to play: the heading of the list of keys"), Heading));
    const std::pair<QString, QString> keys[] = {
        {tr("Arrow keys or W, A, S, D"), tr("turn, then walk")},
        {keyName(QKeySequence(Qt::Key_P)), tr("pause, and go on")},
        {keyName(QKeySequence(Qt::Key_Tab)), tr("the whole maze at a glance, and back")},
        {tr("N or Enter"), tr("after a level: the next level")},
        {keyName(QKeySequence(Qt::Key_R)), tr("after a level: the same level again")},
        {keyName(QKeySequence(Qt::Key_V)), tr("after a level: watch your best run")},
        {keyName(QKeySequence(Qt::Key_Escape)), tr("after a level: all the mazes")},
        {keyName(QKeySequence(Qt::Key_M)), tr("sound off and on")},
        {keyName(QKeySequence(Qt::Key_F11)), tr("full screen or a window")},
        {keyName(QKeySequence(QKeySequence::Quit)), tr("quit", "How to play: what the key to quit does")},
        {keyName(QKeySequence(Qt::Key_F1)), tr("how to play: this page")},
    };
    auto *keyGrid = new QGridLayout;
    right->addLayout(keyGrid);
    int row = 0;
    for (const auto &[name, what] : keys) {
        if (name.isEmpty())
            continue; // a platform without that standard key (Quit on some)
        keyGrid->addWidget(addLabel(name, KeyName), row, 0, Qt::AlignLeft | Qt::AlignTop);
        keyGrid->addWidget(addLabel(what, Text), row, 1, Qt::AlignTop);
        // Counted only for rows that were added, so a key left out leaves no gap in the grid.
        ++row;
    }
    keyGrid->setColumnStretch(0, 2);
    keyGrid->setColumnStretch(1, 3);
    right->addStretch(1);

    outer->addWidget(addLabel(tr("Enter, Escape or a click closes this page."), Footer), 0, Qt::AlignHCenter);
}

// Makes a label owned by the panel and records it with its role for applySizes(). The role decides
// wrapping and colour here, and size and weight there. Text that bypasses this method is neither
// scaled with the page nor listed by texts().
QLabel *HowToPlay::addLabel(const QString &text, int role)
{
    auto *label = new QLabel(text, m_panel);
    label->setWordWrap(role == Text || role == Heading || role == KeyName);
    label->setTextFormat(Qt::PlainText);
    QPalette colours = label->palette();
    const QColor ink = role == Heading   ? HeadingColour
                       : role == Title   ? HeadingColour
                       : role == KeyName ? KeyColour
                       : role == Footer  ? FooterColour
                                         : TextColour;
    colours.setColor(QPalette::WindowText, ink);
    label->setPalette(colours);
    // Both lists grow together; applySizes() reads m_roles[i] as the role of m_labels[i].
    m_labels << label;
    m_roles << role;
    return label;
}

// The texts come in the order the labels were made: title, left column, keys, footer.
QStringList HowToPlay::texts() const
{
    QStringList out;
    for (const QLabel *label : m_labels)
        out << label->text();
    return out;
}

// Sets everything that depends on the text unit, in pixels. It may run several times during one
// fitTo(), so each value is set from the unit and not from the size before.
void HowToPlay::applySizes(int unit)
{
    for (int i = 0; i < m_labels.size(); ++i) {
        QFont font = m_labels[i]->font();
        const int role = m_roles[i];
        // Whole-number arithmetic rounds down: at unit 27 the title gets 54 pixels, a heading 3105
        // / 100 = 31, the footer 243 / 10 = 24 and the rest 27.
        font.setPixelSize(role == Title     ? unit * 2
                          : role == Heading ? unit * 115 / 100
                          : role == Footer  ? unit * 9 / 10
                                            : unit);
        font.setBold(role == Title || role == Heading || role == KeyName);
        m_labels[i]->setFont(font);
        // A little air above each heading, none above the page's title.
        m_labels[i]->setContentsMargins(0, role == Heading ? unit / 2 : 0, 0, 0);
    }
    // The sprites at a whole multiple of their size, so their pixels stay
    // square and sharp.
    for (int i = 0; i < m_moodIcons.size(); ++i) {
        // An icon without a picture gets a null image, which leaves a blank square of two units
        // below.
        const QImage &picture = i < m_moodPictures.size() ? m_moodPictures[i] : QImage();
        // About 2.2 units wide, to the nearest whole multiple and at least 1. At unit 27 a picture
        // 16 pixels wide gives 59.4 / 16 = 3.7, so it is drawn 4 times as large, 64 pixels. The
        // inner qMax keeps a null picture's width of 0 from dividing.
        const int scale = qMax(1, qRound(unit * 2.2 / qMax(1, picture.width())));
        m_moodIcons[i]->setPixmap(picture.isNull()
                                      ? QPixmap()
                                      : QPixmap::fromImage(picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio,
                                                                          Qt::FastTransformation)));
        m_moodIcons[i]->setMinimumSize(picture.isNull() ? QSize(unit * 2, unit * 2) : picture.size() * scale);
    }
    auto *outer = static_cast<QBoxLayout *>(m_panel->layout());
    outer->setContentsMargins(unit * 3 / 2, unit, unit * 3 / 2, unit);
    outer->setSpacing(unit / 2);
    for (QLayout *inner : m_panel->findChildren<QLayout *>())
        if (inner != outer)
            inner->setSpacing(qMax(2, unit / 3));
    // Comes after the loop, which has just given the columns the narrow inner spacing too.
    if (auto *columns = static_cast<QBoxLayout *>(outer->itemAt(1)->layout()))
        columns->setSpacing(unit * 2);
    // Drops the layout's cached measurements, so the height fitTo() asks for next belongs to this
    // unit.
    outer->invalidate();
}

// Covers the parent and centres the panel on the view, given in the parent's coordinates. Needed
// again whenever the view changes while the page is up.
void HowToPlay::fitTo(const QRect &view)
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    const int width = view.width() * 92 / 100;
    // A view 972 high starts at unit 27 and accepts a panel of up to 913 pixels. One 300 high
    // would give 8, so it starts at 9 and makes a single pass. Stopping at SmallestUnit ends the
    // loop even when nothing fits.
    for (int unit = qMax(SmallestUnit, view.height() / 36);; --unit) {
        applySizes(unit);
        // Wrapped labels make the height depend on the width, so it is measured for the width the
        // panel will get.
        const int needed = m_panel->layout()->totalHeightForWidth(width);
        if (needed <= view.height() * 94 / 100 || unit <= SmallestUnit) {
            // At the smallest unit the text may still need too much height; the panel is then cut
            // to this widget's height, already set above.
            const QSize size(width, qMin(needed, height()));
            QRect placed(QPoint(), size);
            placed.moveCenter(view.center());
            placed.moveTop(qMax(0, placed.top()));
            m_panel->setGeometry(placed);
            break;
        }
    }
    update();
}

// The pictures are taken before fitTo(), because their size counts towards the panel's height, and
// the page is placed before it is shown.
void HowToPlay::showOver(const QRect &view, const Sprites &sprites)
{
    m_moodPictures.clear();
    for (const Byte state : MoodOrder)
        m_moodPictures << sprites.GhostPics[state][FacingDown];
    fitTo(view);
    show();
    raise();
}

// Does nothing when the page is not visible, so one showing emits dismissed() once. The page is
// hidden first, so whoever answers the signal finds it gone.
void HowToPlay::dismiss()
{
    if (!isVisible())
        return;
    hide();
    emit dismissed();
}

void HowToPlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Backdrop);
    // A thin frame in the headings' colour around the panel.
    painter.setPen(QPen(PanelEdge, 1));
    // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's width and height. For
    // a panel covering x 100 to 899 the lines fall on 99 and 900, just outside it, where the panel
    // does not paint over them.
    painter.drawRect(m_panel->geometry().adjusted(-1, -1, 0, 0));
}

void HowToPlay::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // the release closes, so nothing beneath sees half a click
}

// Any button closes the page. The release is kept from the game window, which takes a left click
// over the view as leaving a level's result.
void HowToPlay::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    dismiss();
}
