#include "Classes/ui/SceneListHelpers.h"

#include "Classes/data/SeekableMstDataList.h"
#include "Classes/data/files/FilePaths.h"
#include "Classes/ui/SortFilter.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include <cstdio>
#include <optional>

bool isPointInRect(const engine::CCPoint& point, const engine::CCRect& rect)
{
    return rect.origin.x <= point.x && point.x <= rect.origin.x + rect.size.width && rect.origin.y <= point.y &&
           point.y <= rect.origin.y + rect.size.height;
}

bool isBitSet(int bit, std::uint64_t flags)
{
    if (bit < 0 || bit > 63) return false;
    return ((flags >> bit) & 1u) != 0;
}

bool isKindOneOrSix(int kind) { return kind == 6 || kind == 1; }

bool matchesFiveKindBits(int kind, int flags)
{
    return flags == 0 || isKindBitSelected(flags, kind, 5);
}

bool isUserDefaultSet(const std::string& key)
{
    const std::optional<std::string> value = loadUserDefault(key);
    return value && !value->empty() && *value != "none";
}

std::string fileNameFromPath(const std::string& path) { return getFileBaseName(path); }

bool readMstRecord(const std::string& path, std::uint32_t offset, std::uint32_t length, std::string& out)
{
    out.clear();
    std::FILE* file = openMstRecordFile(path);
    if (file == nullptr) return false;
    const bool read = readMstRecordAt(file, offset, length, out);
    std::fclose(file);
    return read;
}
