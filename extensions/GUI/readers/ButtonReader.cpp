#include "extensions/GUI/readers/ButtonReader.h"

#include "extensions/GUI/widgets/Button.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

namespace engine::extension {

namespace {
ButtonReader* g_instanceOfButtonReader = nullptr;
}

ButtonReader* ButtonReader::getInstance()
{
    if (!g_instanceOfButtonReader)
        g_instanceOfButtonReader = new ButtonReader();
    return g_instanceOfButtonReader;
}

void ButtonReader::destroyInstance()
{
    if (g_instanceOfButtonReader)
        g_instanceOfButtonReader->release();
    g_instanceOfButtonReader = nullptr;
}

CCObject* ButtonReader::createInstance() { return getInstance(); }

void ButtonReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    if (auto* button = dynamic_cast<ui::Button*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        const bool scale9 = json->getBoolValue(options, "scale9Enable", false);
        button->setScale9Enabled(scale9);
        loadJsonResource(options, "normalData", [button](const char* n, int t) { button->loadTextureNormal(n, t); });
        loadJsonResource(options, "pressedData", [button](const char* n, int t) { button->loadTexturePressed(n, t); });
        loadJsonResource(options, "disabledData", [button](const char* n, int t) { button->loadTextureDisabled(n, t); });
        if (scale9) {
            button->setCapInsets(CCRect(json->getFloatValue(options, "capInsetsX", 0),
                                        json->getFloatValue(options, "capInsetsY", 0),
                                        json->getFloatValue(options, "capInsetsWidth", 0),
                                        json->getFloatValue(options, "capInsetsHeight", 0)));
            if (json->hasMember(options, "scale9Width") && json->hasMember(options, "scale9Height"))
                button->setSize(CCSize(json->getFloatValue(options, "scale9Width", 0),
                                       json->getFloatValue(options, "scale9Height", 0)));
        }
        const rapidjson::Value& text = json->getSubValue(options, "text");
        if (text.IsString())
            button->setTitleText(text.GetString());
        button->setTitleColor(ccc3(static_cast<uint8_t>(json->getIntValue(options, "textColorR", 255)),
                                   static_cast<uint8_t>(json->getIntValue(options, "textColorG", 255)),
                                   static_cast<uint8_t>(json->getIntValue(options, "textColorB", 255))));
        button->setTitleFontSize(json->getFloatValue(options, "fontSize", 14));
        button->setTitleFontName(json->getStringValue(options, "fontName", "微软雅黑"));
    }
    setColorPropsFromJsonDictionary(widget, options);
}

void ButtonReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    WidgetReader::setPropsFromBinary(widget, loader, options);
    auto* button = dynamic_cast<ui::Button*>(widget);
    if (!button) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    float insets[4] = {0, 0, 0, 0};
    float scale9Size[2] = {0, 0};
    int titleColour[3] = {255, 255, 255};
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        if (key == "scale9Enable")
            button->setScale9Enabled(valueToBool(value));
        else if (key == "normalData")
            loadBinaryResource(loader, child, [button](const char* n, int t) { button->loadTextureNormal(n, t); });
        else if (key == "pressedData")
            loadBinaryResource(loader, child, [button](const char* n, int t) { button->loadTexturePressed(n, t); });
        else if (key == "disabledData")
            loadBinaryResource(loader, child, [button](const char* n, int t) { button->loadTextureDisabled(n, t); });
        else if (key == "text")
            button->setTitleText(value);
        else if (key == "capInsetsX")
            insets[0] = valueToFloat(value);
        else if (key == "capInsetsY")
            insets[1] = valueToFloat(value);
        else if (key == "capInsetsWidth")
            insets[2] = valueToFloat(value);
        else if (key == "capInsetsHeight")
            insets[3] = valueToFloat(value);
        else if (key == "scale9Width")
            scale9Size[0] = valueToFloat(value);
        else if (key == "scale9Height")
            scale9Size[1] = valueToFloat(value);
        else if (key == "textColorR")
            titleColour[0] = valueToInt(value);
        else if (key == "textColorG")
            titleColour[1] = valueToInt(value);
        else if (key == "textColorB")
            titleColour[2] = valueToInt(value);
        else if (key == "fontSize")
            button->setTitleFontSize(valueToFloat(value));
        else if (key == "fontName")
            button->setTitleFontName(value.c_str());
    }
    endBinaryProps(widget);
    if (button->isScale9Enabled()) {
        button->setCapInsets(CCRect(insets[0], insets[1], insets[2], insets[3]));
        button->setSize(CCSize(scale9Size[0], scale9Size[1]));
    }
    button->setTitleColor(ccc3(static_cast<uint8_t>(titleColour[0]), static_cast<uint8_t>(titleColour[1]),
                               static_cast<uint8_t>(titleColour[2])));
}

}  // namespace engine::extension
