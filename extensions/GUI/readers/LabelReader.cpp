#include "extensions/GUI/readers/LabelReader.h"

#include "extensions/GUI/widgets/Label.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <cctype>
#include <string>

namespace engine::extension {

namespace {
LabelReader* g_instanceOfLabelReader = nullptr;
}

LabelReader* LabelReader::getInstance()
{
    if (!g_instanceOfLabelReader)
        g_instanceOfLabelReader = new LabelReader();
    return g_instanceOfLabelReader;
}

void LabelReader::destroyInstance()
{
    if (g_instanceOfLabelReader)
        g_instanceOfLabelReader->release();
    g_instanceOfLabelReader = nullptr;
}

CCObject* LabelReader::createInstance() { return getInstance(); }

void LabelReader::applyFontName(ui::Label* label, const char* name, bool alwaysFile)
{
    if (!name)
        return;
    std::string extension = name;
    const std::size_t dot = extension.rfind('.');
    extension = dot == std::string::npos ? std::string() : extension.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!alwaysFile && extension != ".TTF") {
        label->setFontName(name);
        return;
    }
    const std::string path = GUIReader::sharedGUIReader()->resolveLocalPath(name);
    if (!path.empty())
        label->setFontName(path);
}

void LabelReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    if (auto* label = dynamic_cast<ui::Label*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        label->setTouchScaleChangeEnabled(json->getBoolValue(options, "touchScaleEnable", false));
        label->setText(json->getStringValue(options, "text", "Text Label"));
        label->setFontSize(json->getIntValue(options, "fontSize", 20));
        applyFontName(label, json->getStringValue(options, "fontName", "微软雅黑"), false);
        if (json->hasMember(options, "areaWidth") && json->hasMember(options, "areaHeight"))
            label->setTextAreaSize(CCSize(json->getFloatValue(options, "areaWidth", 0),
                                          json->getFloatValue(options, "areaHeight", 0)));
        if (json->hasMember(options, "hAlignment"))
            label->setTextHorizontalAlignment(json->getIntValue(options, "hAlignment", 0));
        if (json->hasMember(options, "vAlignment"))
            label->setTextVerticalAlignment(json->getIntValue(options, "vAlignment", 0));
    }
    setColorPropsFromJsonDictionary(widget, options);
}

void LabelReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    auto* label = dynamic_cast<ui::Label*>(widget);
    if (!label) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    CCSize area;
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        if (key == "touchScaleEnable")
            label->setTouchScaleChangeEnabled(valueToBool(value));
        else if (key == "text")
            label->setText(value);
        else if (key == "fontSize")
            label->setFontSize(valueToInt(value));
        else if (key == "fontName")
            applyFontName(label, value.c_str(), true);
        else if (key == "areaWidth") {
            area.width = valueToFloat(value);
            label->setTextAreaSize(area);
        } else if (key == "areaHeight") {
            area.height = valueToFloat(value);
            label->setTextAreaSize(area);
        } else if (key == "hAlignment")
            label->setTextHorizontalAlignment(valueToInt(value));
        else if (key == "vAlignment")
            label->setTextVerticalAlignment(valueToInt(value));
    }
    endBinaryProps(widget);
}

}  // namespace engine::extension
