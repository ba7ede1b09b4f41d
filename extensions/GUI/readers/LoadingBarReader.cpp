#include "extensions/GUI/readers/LoadingBarReader.h"

#include "extensions/GUI/widgets/LoadingBar.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

namespace engine::extension {

namespace {
LoadingBarReader* g_instanceOfLoadingBarReader = nullptr;
}

LoadingBarReader* LoadingBarReader::getInstance()
{
    if (!g_instanceOfLoadingBarReader)
        g_instanceOfLoadingBarReader = new LoadingBarReader();
    return g_instanceOfLoadingBarReader;
}

void LoadingBarReader::destroyInstance()
{
    if (g_instanceOfLoadingBarReader)
        g_instanceOfLoadingBarReader->release();
    g_instanceOfLoadingBarReader = nullptr;
}

CCObject* LoadingBarReader::createInstance() { return getInstance(); }

void LoadingBarReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    if (auto* bar = dynamic_cast<ui::LoadingBar*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        loadJsonResource(options, "textureData", [bar](const char* n, int t) { bar->loadTexture(n, t); });
        const bool scale9 = json->getBoolValue(options, "scale9Enable", false);
        bar->setScale9Enabled(scale9);
        if (scale9) {
            bar->setCapInsets(jsonCapInsets(options));
            bar->setSize(CCSize(json->getFloatValue(options, "width", 0), json->getFloatValue(options, "height", 0)));
        }
        bar->setDirection(json->getIntValue(options, "direction", 0));
        bar->setPercent(json->getIntValue(options, "percent", 100));
    }
    setColorPropsFromJsonDictionary(widget, options);
}

void LoadingBarReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    WidgetReader::setPropsFromBinary(widget, loader, options);
    auto* bar = dynamic_cast<ui::LoadingBar*>(widget);
    if (!bar) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    float insets[4] = {0, 0, 0, 0};
    int percent = 0;
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        if (key == "scale9Enable")
            bar->setScale9Enabled(valueToBool(value));
        else if (key == "textureData")
            loadBinaryResource(loader, child, [bar](const char* n, int t) { bar->loadTexture(n, t); });
        else if (key == "direction")
            bar->setDirection(valueToInt(value));
        else if (key == "capInsetsX")
            insets[0] = valueToFloat(value);
        else if (key == "capInsetsY")
            insets[1] = valueToFloat(value);
        else if (key == "capInsetsWidth")
            insets[2] = valueToFloat(value);
        else if (key == "capInsetsHeight")
            insets[3] = valueToFloat(value);
        else if (key == "percent")
            percent = valueToInt(value);
    }
    endBinaryProps(widget);
    bar->setPercent(percent);
    if (bar->isScale9Enabled())
        bar->setCapInsets(CCRect(insets[0], insets[1], insets[2], insets[3]));
}

}  // namespace engine::extension
