#include "extensions/GUI/readers/LabelReader.h"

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

void LabelReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    setColorPropsFromJsonDictionary(widget, options);
}

void LabelReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
