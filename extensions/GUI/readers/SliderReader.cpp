#include "extensions/GUI/readers/SliderReader.h"

#include "extensions/GUI/widgets/Slider.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

namespace engine::extension {

namespace {
SliderReader* g_instanceOfSliderReader = nullptr;
}

SliderReader* SliderReader::getInstance()
{
    if (!g_instanceOfSliderReader)
        g_instanceOfSliderReader = new SliderReader();
    return g_instanceOfSliderReader;
}

void SliderReader::destroyInstance()
{
    if (g_instanceOfSliderReader)
        g_instanceOfSliderReader->release();
    g_instanceOfSliderReader = nullptr;
}

CCObject* SliderReader::createInstance() { return getInstance(); }

void SliderReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    if (auto* slider = dynamic_cast<ui::Slider*>(widget)) {
        JsonValueReader* json = JsonValueReader::sharedJsonValueReader();
        const bool scale9 = json->getBoolValue(options, "scale9Enable", false);
        slider->setScale9Enabled(scale9);
        const float length = json->getFloatValue(options, "length", 290);
        loadJsonResource(options, "barFileNameData", [slider](const char* n, int t) { slider->loadBarTexture(n, t); });
        if (scale9)
            slider->setSize(CCSize(length, slider->getContentSize().height));
        loadJsonResource(options, "ballNormalData",
                         [slider](const char* n, int t) { slider->loadSlidBallTextureNormal(n, t); });
        loadJsonResource(options, "ballPressedData",
                         [slider](const char* n, int t) { slider->loadSlidBallTexturePressed(n, t); });
        loadJsonResource(options, "ballDisabledData",
                         [slider](const char* n, int t) { slider->loadSlidBallTextureDisabled(n, t); });
        slider->setPercent(json->getIntValue(options, "percent", 0));
        loadJsonResource(options, "progressBarData",
                         [slider](const char* n, int t) { slider->loadProgressBarTexture(n, t); });
    }
    setColorPropsFromJsonDictionary(widget, options);
}

void SliderReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    auto* slider = dynamic_cast<ui::Slider*>(widget);
    if (!slider) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    int percent = 0;
    float length = 0;
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        if (key == "scale9Enable")
            slider->setScale9Enabled(valueToBool(value));
        else if (key == "percent")
            percent = valueToInt(value);
        else if (key == "length")
            length = valueToFloat(value);
        else if (key == "barFileNameData")
            loadBinaryResource(loader, child, [slider](const char* n, int t) { slider->loadBarTexture(n, t); });
        else if (key == "ballNormalData")
            loadBinaryResource(loader, child, [slider](const char* n, int t) { slider->loadSlidBallTextureNormal(n, t); });
        else if (key == "ballPressedData")
            loadBinaryResource(loader, child, [slider](const char* n, int t) { slider->loadSlidBallTexturePressed(n, t); });
        else if (key == "ballDisabledData")
            loadBinaryResource(loader, child,
                               [slider](const char* n, int t) { slider->loadSlidBallTextureDisabled(n, t); });
        else if (key == "progressBarData")
            loadBinaryResource(loader, child, [slider](const char* n, int t) { slider->loadProgressBarTexture(n, t); });
    }
    endBinaryProps(widget);
    slider->setPercent(percent);
    if (slider->isScale9Enabled())
        slider->setSize(CCSize(length, slider->getContentSize().height));
}

}  // namespace engine::extension
