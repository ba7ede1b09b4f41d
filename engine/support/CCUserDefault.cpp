#include "engine/support/CCUserDefault.h"

#include "engine/CCFileUtils.h"
#include "engine/platform/FileBytes.h"
#include "engine/platform/PlatformUserDefaults.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <tinyxml2.h>
#include <vector>

namespace engine {

namespace {

std::unique_ptr<CCUserDefault> g_instance;
std::string g_xmlFilePath;
bool g_xmlFilePathComputed = false;
CCUserDefault::LegacyFileStatus g_legacyStatus = CCUserDefault::LegacyFileStatus::Absent;

void platformLog(const char* message) { std::fprintf(stderr, "CCUserDefault: %s\n", message); }

platform::PlatformUserDefaults& store() { return platform::PlatformUserDefaults::standard(); }

// The legacy XML file lookup: the first child element of the root named `key`, in
// `document`, or null.
tinyxml2::XMLElement* findLegacyElement(const char* key, tinyxml2::XMLDocument& document)
{
    g_legacyStatus = CCUserDefault::LegacyFileStatus::Absent;
    if (key == nullptr || !g_xmlFilePathComputed) return nullptr;
    const std::string& path = g_xmlFilePath;

    // It exists when it opens for reading.
    if (std::FILE* probe = std::fopen(path.c_str(), "r")) {
        std::fclose(probe);
    } else {
        return nullptr;
    }

    std::vector<unsigned char> bytes;
    if (CCFileUtils::sharedFileUtils()->readFileData(path.c_str(), bytes) != platform::ReadStatus::Ok) {
        g_legacyStatus = CCUserDefault::LegacyFileStatus::Unreadable;
        platformLog("can not read xml file");
        return nullptr;
    }
    if (bytes.empty()) {
        // No bytes, no keys: the file has nothing left to migrate.
        g_legacyStatus = CCUserDefault::LegacyFileStatus::Empty;
        std::remove(path.c_str());
        return nullptr;
    }

    const tinyxml2::XMLError error = document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    tinyxml2::XMLElement* root = error == tinyxml2::XML_SUCCESS ? document.RootElement() : nullptr;
    if (root == nullptr) {
        g_legacyStatus = CCUserDefault::LegacyFileStatus::Malformed;
        platformLog("read root node error");
        return nullptr;
    }
    g_legacyStatus = CCUserDefault::LegacyFileStatus::Ok;

    if (root->FirstChildElement() == nullptr) {
        std::remove(path.c_str());
        return nullptr;
    }
    return root->FirstChildElement(key);
}

// Removes the element from its document and writes the document back, atomically.
void deleteLegacyElement(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element)
{
    if (element == nullptr) return;
    document.DeleteNode(element);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    const int size = printer.CStrSize();  // counts the closing null
    if (!platform::writeFileAtomically(g_xmlFilePath, printer.CStr(), size > 0 ? static_cast<std::size_t>(size - 1) : 0))
        platformLog("can not write xml file");
}

void dropLegacyKey(const char* key)
{
    tinyxml2::XMLDocument document;
    if (tinyxml2::XMLElement* element = findLegacyElement(key, document)) deleteLegacyElement(document, element);
}

}  // namespace

CCUserDefault* CCUserDefault::sharedUserDefault()
{
    if (!g_xmlFilePathComputed) {
        g_xmlFilePath = CCFileUtils::sharedFileUtils()->getWritablePath() + kLegacyFileName;
        g_xmlFilePathComputed = true;
    }
    if (!g_instance) g_instance.reset(new CCUserDefault());
    return g_instance.get();
}

void CCUserDefault::purgeSharedUserDefault()
{
    g_instance.reset();
    g_xmlFilePath.clear();
    g_xmlFilePathComputed = false;
    g_legacyStatus = LegacyFileStatus::Absent;
}

const std::string& CCUserDefault::xmlFilePath() { return g_xmlFilePath; }

CCUserDefault::LegacyFileStatus CCUserDefault::legacyFileStatus() { return g_legacyStatus; }

bool CCUserDefault::getBoolForKey(const char* key, bool defaultValue)
{
    if (key == nullptr) return defaultValue;
    {
        tinyxml2::XMLDocument document;
        if (tinyxml2::XMLElement* element = findLegacyElement(key, document)) {
            const tinyxml2::XMLNode* child = element->FirstChild();
            if (child != nullptr) {
                const bool value = std::strcmp(child->Value(), "true") == 0;
                deleteLegacyElement(document, element);
                store().setBool(key, value);
                flush();
                return value;
            }
            deleteLegacyElement(document, element);
        }
    }
    return store().getBool(key, defaultValue);
}

void CCUserDefault::setBoolForKey(const char* key, bool value)
{
    if (key == nullptr) return;
    dropLegacyKey(key);
    store().setBool(key, value);
}

std::string CCUserDefault::getStringForKey(const char* key) { return getStringForKey(key, std::string()); }

std::string CCUserDefault::getStringForKey(const char* key, const std::string& defaultValue)
{
    if (key == nullptr) return defaultValue;
    {
        tinyxml2::XMLDocument document;
        if (tinyxml2::XMLElement* element = findLegacyElement(key, document)) {
            const tinyxml2::XMLNode* child = element->FirstChild();
            if (child != nullptr) {
                std::string value = child->Value();
                deleteLegacyElement(document, element);
                store().setString(key, value);
                flush();
                return value;
            }
            deleteLegacyElement(document, element);
        }
    }
    return store().getString(key, defaultValue);
}

void CCUserDefault::setStringForKey(const char* key, const std::string& value)
{
    if (key == nullptr) return;
    dropLegacyKey(key);
    store().setString(key, value);
}

bool CCUserDefault::flush() { return store().sync(); }

}  // namespace engine
