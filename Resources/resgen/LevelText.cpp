#include "LevelText.h"

#include "Art.h"
#include "platform/FileStore.h"
#include "state/MurkMod.h"

#include <QRegularExpression>
#include <vector>

std::optional<LevelSource> parseLevelText(const QString &text, int order, QString *error)
{
    auto fail = [error](int line, const QString &why) -> std::optional<LevelSource> {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return std::nullopt;
    };
    LevelSource level;
    level.order = order;
    bool haveName = false, haveWall = false, haveFloor = false, inMap = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    int lineNo = 0;
    for (QString line : lines) {
        ++lineNo;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (inMap) {
            if (line.trimmed().isEmpty())
                continue;
            for (QChar ch : line)
                if (ch != QLatin1Char('#') && ch != QLatin1Char('.'))
                    return fail(lineNo, QStringLiteral("map character '%1' is neither '#' nor '.'").arg(ch));
            level.rows << line;
            continue;
        }
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
            continue;
        if (t == QLatin1String("map:")) {
            inMap = true;
            continue;
        }
        const int colon = t.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return fail(lineNo, QStringLiteral("expected 'key: value' or 'map:'"));
        const QString key = t.left(colon).trimmed(), value = t.mid(colon + 1).trimmed();
        bool ok = false;
        if (key == QLatin1String("name")) {
            if (value.isEmpty())
                return fail(lineNo, QStringLiteral("empty name"));
            level.name = value;
            haveName = true;
        } else if (key == QLatin1String("wall")) {
            level.wall = value.toInt(&ok);
            if (!ok || level.wall < 0 || level.wall >= pics::WallTypes)
                return fail(lineNo, QStringLiteral("wall must be 0 to %1").arg(pics::WallTypes - 1));
            haveWall = true;
        } else if (key == QLatin1String("floor")) {
            level.floor = value.toInt(&ok);
            if (!ok || level.floor < 0 || level.floor >= pics::FloorTypes)
                return fail(lineNo, QStringLiteral("floor must be 0 to %1").arg(pics::FloorTypes - 1));
            haveFloor = true;
        } else {
            return fail(lineNo, QStringLiteral("unknown key '%1'").arg(key));
        }
    }
    if (!haveName || !haveWall || !haveFloor)
        return fail(lineNo, QStringLiteral("name, wall and floor are all needed"));
    if (!inMap || level.rows.isEmpty())
        return fail(lineNo, QStringLiteral("no map"));
    level.size = int(level.rows.size());
    // 10 is the smallest maze worth playing; past 180 the file cannot be saved.
    if (level.size < 10 || level.size > 180)
        return fail(lineNo, QStringLiteral("map has %1 rows; 10 to 180 allowed").arg(level.size));
    for (int y = 0; y < level.size; ++y)
        if (level.rows[y].size() != level.size)
            return fail(lineNo, QStringLiteral("map row %1 has %2 characters, not %3")
                                    .arg(y)
                                    .arg(level.rows[y].size())
                                    .arg(level.size));
    return level;
}

int levelOrderFromFileName(const QString &fileName)
{
    static const QRegularExpression digits(QStringLiteral("^(\\d+)"));
    const auto m = digits.match(fileName);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString levelFileName(const LevelSource &level)
{
    return QStringLiteral("%1 %2.mzl").arg(level.order, 2, 10, QLatin1Char('0')).arg(level.name);
}

bool writeLevelFile(const LevelSource &level, const QString &path)
{
    if (fileStore().exists(path) && !fileStore().remove(path))
        return false;
    MurkMod &m = MurkMod::instance();
    m.CreateLevel(Byte(level.size), Byte(level.wall));
    m.LevelFloorType = Byte(level.floor);
    const int s = level.size;
    for (int x = 0; x <= s; ++x)
        for (int y = 0; y <= s; ++y)
            // Row and column `size` lie outside the played area; walls there
            // match the border, and (x, size) shares its byte with (x + 1, 0),
            // which is border wall too.
            m.Maze.set(x, y, (x == s || y == s || level.wallAt(x, y)) ? Byte(Cell::Wall) : Byte(Cell::Floor));
    return m.SaveLevelFile(path);
}

QString carveLevelText(int size, unsigned seed, const QString &name, int wall, int floor)
{
    const int s = size;
    std::vector<char> g(size_t(s) * size_t(s), '#');
    auto at = [&](int x, int y) -> char & { return g[size_t(y) * size_t(s) + size_t(x)]; };
    auto rnd = [&](int a, int b) { return art::hash(int(seed), a, b, 0x5eed); };
    const int cells = (s - 1) / 2; // corridor cells sit on odd coordinates

    // Depth-first carving: long winding corridors, every cell reachable.
    std::vector<int> stack{0};
    std::vector<char> seen(size_t(cells) * size_t(cells), 0);
    seen[0] = 1;
    at(1, 1) = '.';
    int steps = 0;
    while (!stack.empty()) {
        const int c = stack.back();
        const int cx = c % cells, cy = c / cells;
        int options[4], n = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
            if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !seen[size_t(ny * cells + nx)])
                options[n++] = d;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[rnd(steps++, 1) % unsigned(n)];
        const int nx = cx + Dir::dx(d), ny = cy + Dir::dy(d);
        at(2 * cx + 1 + Dir::dx(d), 2 * cy + 1 + Dir::dy(d)) = '.';
        at(2 * nx + 1, 2 * ny + 1) = '.';
        seen[size_t(ny * cells + nx)] = 1;
        stack.push_back(ny * cells + nx);
    }
    // Loops: knock through some walls between two corridors, so there is more
    // than one way round a ghost. Bigger mazes get a few more.
    const unsigned loopPerMille = 60 + unsigned(s / 3);
    for (int y = 1; y < s - 1; ++y)
        for (int x = 1; x < s - 1; ++x)
            if (at(x, y) == '#' && ((x % 2 == 0) != (y % 2 == 0))) {
                const bool across = at(x - 1, y) == '.' && at(x + 1, y) == '.';
                const bool down = at(x, y - 1) == '.' && at(x, y + 1) == '.';
                if ((across || down) && rnd(x, y) % 1000 < loopPerMille)
                    at(x, y) = '.';
            }
    // Rooms: open halls where ghosts can roam, some with a pillar.
    const int rooms = s / 10;
    for (int k = 0; k < rooms; ++k) {
        const int w = 3 + 2 * int(rnd(k, 2) % 3), h = 3 + 2 * int(rnd(k, 3) % 2);
        const int x0 = 1 + 2 * int(rnd(k, 4) % unsigned((s - 2 - w) / 2 + 1));
        const int y0 = 1 + 2 * int(rnd(k, 5) % unsigned((s - 2 - h) / 2 + 1));
        for (int y = y0; y < y0 + h && y < s - 1; ++y)
            for (int x = x0; x < x0 + w && x < s - 1; ++x)
                at(x, y) = '.';
        if (w >= 5 && h >= 5)
            at(x0 + w / 2, y0 + h / 2) = '#';
    }
    QString out;
    out += QStringLiteral("; Carved by: murk_resgen --carve %1 %2 \"%3\" %4 %5\n").arg(s).arg(seed).arg(name).arg(wall).arg(floor);
    out += QStringLiteral("name: %1\nwall: %2\nfloor: %3\nmap:\n").arg(name).arg(wall).arg(floor);
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x)
            out += QLatin1Char(at(x, y));
        out += QLatin1Char('\n');
    }
    return out;
}
