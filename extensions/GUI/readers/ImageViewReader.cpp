#include "extensions/GUI/readers/ImageViewReader.h"

namespace engine::extension {

namespace {
ImageViewReader* g_instanceOfImageViewReader = nullptr;
}

ImageViewReader* ImageViewReader::getInstance()
{
    if (!g_instanceOfImageViewReader)
        g_instanceOfImageViewReader = new ImageViewReader();
    return g_instanceOfImageViewReader;
}

void ImageViewReader::destroyInstance()
{
    if (g_instanceOfImageViewReader)
        g_instanceOfImageViewReader->release();
    g_instanceOfImageViewReader = nullptr;
}

CCObject* ImageViewReader::createInstance() { return getInstance(); }

void ImageViewReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    WidgetReader::setPropsFromJsonDictionary(widget, options);
    setColorPropsFromJsonDictionary(widget, options);
}

void ImageViewReader::setPropsFromBinary(ui::Widget* widget, CsbLoader* loader, CsbNode* options)
{
    WidgetReader::setPropsFromBinary(widget, loader, options);
    readCommonBinaryPass(widget, loader, options);
}

}  // namespace engine::extension
