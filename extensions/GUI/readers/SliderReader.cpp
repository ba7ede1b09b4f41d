#include "extensions/GUI/readers/SliderReader.h"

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
    setColorPropsFromJsonDictionary(widget, options);
}

void SliderReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
