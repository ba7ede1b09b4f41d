#include "extensions/GUI/readers/LoadingBarReader.h"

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
    setColorPropsFromJsonDictionary(widget, options);
}

void LoadingBarReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    WidgetReader::setPropsFromBinary(widget, loader, options);
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
