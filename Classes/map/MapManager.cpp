#include "Classes/map/MapManager.h"

#include "Classes/data/files/FileManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/map/field/AppendEventData.h"
#include "Classes/map/field/EncountFieldIndexList.h"
#include "Classes/net/ByteArray.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "engine/textures/CCTexture2D.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
MapManager*& mapManagerInstance()
{
    static MapManager* instance = nullptr;
    return instance;
}

// The bytes of a file of the bound archives as an autoreleased reader; null when absent.
ByteArray* readArchiveFile(const std::string& name)
{
    FileManager* files = FileManager::shared();
    if (!files->existsInArchive(name)) return nullptr;
    std::size_t size = 0;
    unsigned char* raw = files->loadFile(name, &size);
    if (!raw) return nullptr;
    if (size > static_cast<std::size_t>(INT32_MAX)) {
        FileManager::freeFileData(raw);
        return nullptr;
    }
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size > 0 ? size : 1]);
    std::copy(raw, raw + size, bytes.get());
    FileManager::freeFileData(raw);
    ByteArray* pack = new ByteArray(std::move(bytes), static_cast<int>(size));
    pack->autorelease();
    return pack;
}

engine::CCArray* loadTableIfPresent(const std::string& name)
{
    FileManager* files = FileManager::shared();
    return files->existsInArchive(name) ? files->loadCsvTable(name) : nullptr;
}
} // namespace

MapManager* MapManager::shared()
{
    MapManager*& instance = mapManagerInstance();
    if (!instance) instance = new MapManager();
    return instance;
}

void MapManager::purgeShared()
{
    MapManager*& instance = mapManagerInstance();
    if (instance) instance->release();
    instance = nullptr;
}

MapManager::~MapManager()
{
    CC_SAFE_RELEASE(m_emotionIcon);
}

void MapManager::loadCommonImages()
{
    clearImages();
    clearAppendedEvents();
    TextManager* texts = TextManager::shared();
    texts->clearMapTexts();
    texts->clearMapTellerTexts();
    FileManager* files = FileManager::shared();
    files->bindCpkGroup("common");
    if (engine::CCArray* rows = loadTableIfPresent("common_image.txt")) {
        for (unsigned i = 0; i < rows->count(); ++i) {
            auto* row = dynamic_cast<engine::CCString*>(rows->objectAtIndex(i));
            if (!row) continue;
            const std::string line = row->getCString();
            const size_t comma = line.find(',');
            if (comma == std::string::npos) continue;
            std::string name = line.substr(comma + 1);
            while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
            addImage(std::atoi(line.c_str()), name);
        }
    }
    if (engine::CCArray* rows = loadTableIfPresent("common_teller_zv.txt")) texts->loadMapTellerTexts(rows, "");
    engine::CCTexture2D* icon = files->existsInArchive("emotion_icon.png") ? files->loadTexture("emotion_icon.png") : nullptr;
    if (icon) icon->retain();
    CC_SAFE_RELEASE(m_emotionIcon);
    m_emotionIcon = icon;
}

bool MapManager::loadMapFiles()
{
    FileManager* files = FileManager::shared();
    files->checkCpkBind();
    setMapFileData(nullptr);
    ByteArray* pack = readArchiveFile("map.bin");
    if (!pack) return false;

    MapPackHeader header;
    std::string error;
    if (!readMapPackHeader(pack, header, true, error)) {
        logOnce("map.bin: " + error);
        return false;
    }
    setStartMapId(header.startMapId);
    setStartX(header.startX);
    setStartY(header.startY);
    if (header.version >= 1022) setStartDirection(header.startDirection);
    for (const auto& image : header.images) addImage(image.first, image.second);
    if (header.version >= 1015) {
        EncountFieldIndexList* fields = EncountFieldIndexList::shared();
        fields->clear();
        for (int id : header.encountFieldIds) fields->add(id);
    }
    setMapFileData(pack);

    TextManager* texts = TextManager::shared();
    if (engine::CCArray* rows = loadTableIfPresent("map_text_zv.txt")) texts->loadMapTexts(rows, "");
    if (engine::CCArray* rows = loadTableIfPresent("map_teller_zv.txt")) texts->loadMapTellerTexts(rows, "");
    return true;
}

bool MapManager::loadEventPack(const std::string& resourceFileName)
{
    const std::string base = baseFileName(resourceFileName);
    const std::string prefix = base + "_";
    ByteArray* pack = readArchiveFile(prefix + "event.bin");
    if (!pack) return false;
    MapPackHeader header;
    std::string error;
    if (!readEventPackHeader(pack, header, true, error)) {
        logOnce("event pack " + resourceFileName + ": " + error);
        return false;
    }
    if (header.startX >= 0 && header.startY >= 0) {
        setStartMapId(header.startMapId);
        setStartX(header.startX);
        setStartY(header.startY);
    }
    if (header.version >= 1022) setStartDirection(header.startDirection);
    for (const auto& image : header.images) addImage(image.first, image.second);
    addAppendedEvents(AppendEventData::create(resourceFileName, pack));

    TextManager* texts = TextManager::shared();
    if (engine::CCArray* rows = loadTableIfPresent(prefix + "event_text_zv.txt")) texts->loadMapTexts(rows, base);
    if (engine::CCArray* rows = loadTableIfPresent(prefix + "event_teller_zv.txt")) texts->loadMapTellerTexts(rows, base);
    return true;
}

int MapManager::getScriptVariable(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_scriptVariables.size()) return 0;
    return m_scriptVariables[static_cast<size_t>(index)];
}

bool MapManager::hasRunningEffectOfType(int type) const
{
    return std::find(m_runningEffectTypes.begin(), m_runningEffectTypes.end(), type) != m_runningEffectTypes.end();
}
