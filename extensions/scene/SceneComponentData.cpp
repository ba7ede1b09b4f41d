#include "extensions/scene/SceneComponentData.h"

#include "engine/CCFileUtils.h"
#include "extensions/csb/BinaryLayoutNode.h"
#include "extensions/json/JsonValueReader.h"

#include <climits>
#include <cstdlib>

namespace engine::extension {

namespace {

// The value text of the node's child at the index, or null when there is no such child.
const char* sceneComponentChildValue(BinaryLayoutLoader* loader, BinaryLayoutNode* node, int index)
{
    if (node == nullptr || index >= node->getChildCount()) {
        return nullptr;
    }
    return node->getChildren(loader)[index].getValue(loader);
}

}  // namespace

int SceneComponentData::intOfText(const char* text)
{
    const long long value = std::strtoll(text != nullptr ? text : "", nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

SceneComponentFields SceneComponentData::readFields(int fileDescriptionChild) const
{
    SceneComponentFields fields;
    if (json != nullptr) {
        JsonValueReader* reader = JsonValueReader::sharedJsonValueReader();
        if (const char* className = reader->getStringValue(*json, "classname", nullptr)) {
            fields.hasClassName = true;
            fields.className = className;
        }
        fields.name = reader->getStringValue(*json, "name", "");
        const rapidjson::Value& fileData = reader->getSubValue(*json, "fileData");
        fields.hasFileData = fileData.IsObject();
        if (const char* path = reader->getStringValue(fileData, "path", nullptr)) {
            fields.hasPath = true;
            fields.path = path;
        }
        fields.plistFile = reader->getStringValue(fileData, "plistFile", "");
        fields.resourceType = reader->getIntValue(fileData, "resourceType", -1);
        fields.loop = reader->getIntValue(*json, "loop", 0);
    } else if (node != nullptr) {
        if (const char* className = sceneComponentChildValue(loader, node, 1)) {
            fields.hasClassName = true;
            fields.className = className;
        }
        const char* name = sceneComponentChildValue(loader, node, 2);
        fields.name = name != nullptr ? name : "";
        if (fileDescriptionChild < node->getChildCount()) {
            BinaryLayoutNode* file = &node->getChildren(loader)[fileDescriptionChild];
            fields.hasFileData = true;
            if (const char* path = sceneComponentChildValue(loader, file, 0)) {
                fields.hasPath = true;
                fields.path = path;
            }
            const char* plist = sceneComponentChildValue(loader, file, 1);
            fields.plistFile = plist != nullptr ? plist : "";
            const char* type = sceneComponentChildValue(loader, file, 2);
            fields.resourceType = type != nullptr ? intOfText(type) : -1;
        }
        fields.loop = intOfText(sceneComponentChildValue(loader, node, 5));
    }
    if (fields.name.empty()) {
        fields.name = fields.className;
    }
    return fields;
}

std::string SceneComponentData::resolve(const std::string& name) const
{
    return CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(
        name.c_str(), filePath.empty() ? nullptr : filePath.c_str());
}

}  // namespace engine::extension
