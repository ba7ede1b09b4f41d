#include "extensions/GUI/readers/ScrollViewReader.h"

#include "extensions/GUI/widgets/ScrollView.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

namespace engine::extension {

namespace {
ScrollViewReader* g_instanceOfScrollViewReader = nullptr;
}

ScrollViewReader* ScrollViewReader::getInstance()
{
    if (!g_instanceOfScrollViewReader)
        g_instanceOfScrollViewReader = new ScrollViewReader();
    return g_instanceOfScrollViewReader;
}

void ScrollViewReader::destroyInstance()
{
    if (g_instanceOfScrollViewReader)
        g_instanceOfScrollViewReader->release();
    g_instanceOfScrollViewReader = nullptr;
}

CCObject* ScrollViewReader::createInstance() { return getInstance(); }

void ScrollViewReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    LayoutReader::setPropsFromJsonDictionary(widget, options);
    auto* scroll = dynamic_cast<ui::ScrollView*>(widget);
    if (!scroll)
        return;
    JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
    scroll->setInnerContainerSize(
        CCSize(json->getFloatValue(options, "innerWidth", 200), json->getFloatValue(options, "innerHeight", 200)));
    scroll->setDirection(static_cast<int>(json->getFloatValue(options, "direction", 1)));
    scroll->setBounceEnabled(json->getBoolValue(options, "bounceEnable", false));
    setColorPropsFromJsonDictionary(widget, options);
}

void ScrollViewReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    LayoutReader::setPropsFromBinary(widget, loader, options);
    auto* scroll = dynamic_cast<ui::ScrollView*>(widget);
    if (!scroll || !options)
        return;
    CCSize inner = scroll->getInnerContainerSize();
    BinaryLayoutNode* children = options->getChildren(loader);
    for (int i = 0; i < options->getChildCount(); ++i) {
        const std::string key = children[i].getName(loader);
        const std::string value = children[i].getValue(loader);
        if (key == "innerWidth")
            inner.width = valueToFloat(value);
        else if (key == "innerHeight")
            inner.height = valueToFloat(value);
        else if (key == "direction")
            scroll->setDirection(valueToInt(value));
        else if (key == "bounceEnable")
            scroll->setBounceEnabled(valueToBool(value));
    }
    scroll->setInnerContainerSize(inner);
}

}  // namespace engine::extension
