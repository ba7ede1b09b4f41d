#include "extensions/GUI/readers/LabelAtlasReader.h"

#include "extensions/GUI/widgets/LabelAtlas.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

namespace engine::extension {

namespace {
LabelAtlasReader* g_instanceOfLabelAtlasReader = nullptr;
}

LabelAtlasReader* LabelAtlasReader::getInstance()
{
    if (!g_instanceOfLabelAtlasReader)
        g_instanceOfLabelAtlasReader = new LabelAtlasReader();
    return g_instanceOfLabelAtlasReader;
}

void LabelAtlasReader::destroyInstance()
{
    if (g_instanceOfLabelAtlasReader)
        g_instanceOfLabelAtlasReader->release();
    g_instanceOfLabelAtlasReader = nullptr;
}

CCObject* LabelAtlasReader::createInstance() { return getInstance(); }

void LabelAtlasReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    if (auto* atlas = dynamic_cast<ui::LabelAtlas*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        int type = 0;
        const std::string map = getJsonResourcePath(options, "charMapFileData", &type);
        if (type == 0 && !map.empty())
            atlas->setProperty(json->getStringValue(options, "stringValue", "0123456789"), map,
                               json->getIntValue(options, "itemWidth", 24), json->getIntValue(options, "itemHeight", 32),
                               json->getStringValue(options, "startCharMap", ""));
    }
    setColorPropsFromJsonDictionary(widget, options);
}

void LabelAtlasReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    auto* atlas = dynamic_cast<ui::LabelAtlas*>(widget);
    if (!atlas) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    std::string text;
    std::string start;
    std::string map;
    int type = 0;
    float itemWidth = 0;
    float itemHeight = 0;
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        if (key == "stringValue")
            text = value;
        else if (key == "itemWidth")
            itemWidth = valueToFloat(value);
        else if (key == "itemHeight")
            itemHeight = valueToFloat(value);
        else if (key == "startCharMap")
            start = value;
        else if (key == "charMapFileData") {
            type = getResourceType(loader, child);
            map = getResourcePath(loader, child, type);
        }
    }
    if (type == 0 && !map.empty())
        atlas->setProperty(text, map, static_cast<int>(itemWidth), static_cast<int>(itemHeight), start);
    endBinaryProps(widget);
}

}  // namespace engine::extension
