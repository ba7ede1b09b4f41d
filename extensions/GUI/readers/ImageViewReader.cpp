#include "extensions/GUI/readers/ImageViewReader.h"

#include "extensions/GUI/widgets/ImageView.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <string>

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
    const JsonMemberIndex index(options);
    setPropsFromJsonIndex(widget, index);
    if (auto* image = dynamic_cast<ui::ImageView*>(widget)) {
        loadJsonResource(index, "fileNameData", [image](const char* n, int t) { image->loadTexture(n, t); });
        const bool scale9 = index.getBoolValue("scale9Enable", false);
        image->setScale9Enabled(scale9);
        if (scale9) {
            image->setSize(CCSize(index.getFloatValue("scale9Width", 80),
                                  index.getFloatValue("scale9Height", 80)));
            image->setCapInsets(jsonCapInsets(index));
        }
    }
    setColorPropsFromJsonIndex(widget, index);
}

void ImageViewReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    WidgetReader::setPropsFromBinary(widget, loader, options);
    auto* image = dynamic_cast<ui::ImageView*>(widget);
    if (!image) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    float insets[4] = {0, 0, 0, 0};
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        if (key == "scale9Enable")
            image->setScale9Enabled(valueToBool(value));
        else if (key == "fileNameData")
            loadBinaryResource(loader, child, [image](const char* n, int t) { image->loadTexture(n, t); });
        else if (key == "scale9Width")
            image->setSize(CCSize(valueToFloat(value), image->getSize().height));
        else if (key == "scale9Height")
            image->setSize(CCSize(image->getSize().width, valueToFloat(value)));
        else if (key == "capInsetsX")
            insets[0] = valueToFloat(value);
        else if (key == "capInsetsY")
            insets[1] = valueToFloat(value);
        else if (key == "capInsetsWidth")
            insets[2] = valueToFloat(value);
        else if (key == "capInsetsHeight")
            insets[3] = valueToFloat(value);
    }
    if (image->isScale9Enabled())
        image->setCapInsets(CCRect(insets[0], insets[1], insets[2], insets[3]));
    endBinaryProps(widget);
}

}  // namespace engine::extension
