#include "extensions/GUI/readers/LabelAtlasReader.h"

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
    setColorPropsFromJsonDictionary(widget, options);
}

void LabelAtlasReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
