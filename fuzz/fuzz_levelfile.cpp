// Feeds arbitrary bytes to the level file decoder: it must never crash or read
// past the end, and whatever it accepts must survive a save and a load.
#include "state/LevelFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto level = LevelFile::decode(bytes);
    if (!level)
        return 0;
    const auto saved = LevelFile::encode(*level);
    if (!saved)
        std::abort(); // anything that loads must save again
    const auto again = LevelFile::decode(*saved);
    if (!again || again->size != level->size || again->wallType != level->wallType
        || again->floorType != level->floorType || !(again->maze == level->maze))
        std::abort();
    return 0;
}
