#include "extensions/GUI/readers/ButtonReader.h"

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
    setColorPropsFromJsonDictionary(widget, options);
}

void ButtonReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    WidgetReader::setPropsFromBinary(widget, loader, options);
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
