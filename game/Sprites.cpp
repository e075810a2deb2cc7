#include "game/Sprites.h"

#include "platform/AppPaths.h"
#include "platform/Pictures.h"

namespace ResourcePaths {
QString wall(int type)
{
    return appPath(QStringLiteral("\\Resources\\Pictures\\Walls\\%1.ico").arg(type));
}
QString floor(int type)
{
    return appPath(QStringLiteral("\\Resources\\Pictures\\Floors\\%1.ico").arg(type));
}
QString ghost(const char *state, int facing)
{
    return appPath(QStringLiteral("\\Resources\\Pictures\\Characters\\Ghosts\\%1\\%2.ico")
                       .arg(QLatin1String(state))
                       .arg(facing));
}
QString bone(int k)
{
    return appPath(QStringLiteral("\\Resources\\Pictures\\PickUps\\Bone%1.ico").arg(k));
}
QString player(int facing, int step)
{
    return appPath(QStringLiteral("\\Resources\\Pictures\\Characters\\RizoZir\\%1\\%2.ico").arg(facing).arg(step));
}
QString paused()
{
    return appPath(QStringLiteral("\\Resources\\Pictures\\Interface\\Paused.bmp"));
}
QString icon(const char *name)
{
    return appPath(QStringLiteral("\\Resources\\Pictures\\Interface\\%1.ico").arg(QLatin1String(name)));
}
QString sound(const QString &name)
{
    return appPath(QStringLiteral("\\Resources\\Sounds\\%1.wav").arg(name));
}
QString levels()
{
    return appPath(QStringLiteral("\\Resources\\Levels"));
}
QString resourceRoot()
{
    return appPath(QStringLiteral("\\Resources"));
}
} // namespace ResourcePaths

const QImage &Sprites::ghostPicture(int code) const
{
    static const QImage none;
    if (code >= 3 && code <= 6)
        return NMEPic[code - 3];
    if (code >= 7 && code <= 10)
        return NMEangryPic[code - 7];
    if (code >= 11 && code <= 14)
        return NMEconfusedPic[code - 11];
    if (code >= 15 && code <= 18)
        return NMEalertpic[code - 15];
    return none;
}

void loadInto(QImage &slot, const QString &path, QStringList &missing)
{
    if (auto picture = LoadPicture(path)) {
        slot = *picture;
    } else {
        slot = emptyPicture();
        missing << path;
    }
}
