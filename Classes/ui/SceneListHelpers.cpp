#include "Classes/ui/SceneListHelpers.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/SeekableMstDataList.h"
#include "Classes/data/SortFilter.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/files/FilePaths.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include "engine/CCDictionary.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCString.h"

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

bool matchesLibraryStateBits(int libraryState, int flags)
{
    if (flags == 0) return true;
    return ((flags & 1) != 0 && libraryState == 1) || ((flags & 2) != 0 && libraryState == 0);
}

void setPairGrayed(engine::CCNode* first, engine::CCNode* second)
{
    for (engine::CCNode* node : {first, second})
        if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(node)) rgba->setColor(engine::ccColor3B{100, 100, 100});
}

void loadItemListTabs(GameScene* scene)
{
    if (scene == nullptr) return;
    FileManager::shared()->addSpriteFrames("image/ui/sort/sort.plist", "image/ui/sort/sort.png");
    scene->loadLayoutWithOffset("layout/item/layout_itemList_Tab.csv", 0, 0);
}

engine::CCString* findOrDefault(engine::CCDictionary* dictionary, const std::string& key)
{
    if (dictionary != nullptr) {
        if (auto* text = dynamic_cast<engine::CCString*>(dictionary->objectForKey(key))) return text;
    }
    static engine::CCString* empty = [] {
        engine::CCString* text = engine::CCString::create("");
        text->retain();  // kept for the process
        return text;
    }();
    return empty;
}

std::string getTextOrDefault(const DefaultTextRecord& record)
{
    return record.getText().empty() ? record.getDefaultText() : record.getText();
}

void toggleByCheck(const CheckedToggle& record, int args)
{
    const bool passed = record.check != nullptr && record.check->check(args);
    if (record.whenFailing != nullptr) record.whenFailing->setVisible(!passed);
    if (record.whenPassing != nullptr) record.whenPassing->setVisible(passed);
}
