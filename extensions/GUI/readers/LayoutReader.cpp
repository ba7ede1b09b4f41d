#include "extensions/GUI/readers/LayoutReader.h"

#include "engine/CCDirector.h"
#include "extensions/GUI/widgets/ListView.h"
#include "extensions/GUI/widgets/PageView.h"
#include "extensions/GUI/widgets/ScrollView.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

namespace engine::extension {

namespace {

LayoutReader* g_instanceOfLayoutReader = nullptr;

struct LayoutReaderColours {
    ccColor3B single;
    ccColor3B start;
    ccColor3B end;
};

// The JSON background colours a container gets when its file names none.
LayoutReaderColours LayoutReaderDefaultColours(ui::Widget* widget)
{
    if (dynamic_cast<ui::PageView*>(widget))
        return {ccc3(150, 150, 100), ccc3(255, 255, 255), ccc3(255, 150, 100)};
    if (dynamic_cast<ui::ListView*>(widget))
        return {ccc3(150, 150, 255), ccc3(255, 255, 255), ccc3(150, 150, 255)};
    if (dynamic_cast<ui::ScrollView*>(widget))
        return {ccc3(255, 150, 100), ccc3(255, 255, 255), ccc3(255, 150, 100)};
    return {ccc3(150, 200, 255), ccc3(255, 255, 255), ccc3(150, 200, 255)};
}

ccColor3B LayoutReaderJsonColour(const JsonMemberIndex& options, const char* r, const char* g, const char* b,
                                 const ccColor3B& fallback)
{
    return ccc3(static_cast<uint8_t>(options.getIntValue(r, fallback.r)),
                static_cast<uint8_t>(options.getIntValue(g, fallback.g)),
                static_cast<uint8_t>(options.getIntValue(b, fallback.b)));
}

}  // namespace

LayoutReader* LayoutReader::getInstance()
{
    if (!g_instanceOfLayoutReader)
        g_instanceOfLayoutReader = new LayoutReader();
    return g_instanceOfLayoutReader;
}

void LayoutReader::destroyInstance()
{
    if (g_instanceOfLayoutReader)
        g_instanceOfLayoutReader->release();
    g_instanceOfLayoutReader = nullptr;
}

CCObject* LayoutReader::createInstance() { return getInstance(); }

void LayoutReader::setPropsFromJsonDictionary(ui::Widget* widget, const rapidjson::Value& options)
{
    const JsonMemberIndex index(options);
    setPropsFromJsonIndex(widget, index);
    auto* layout = dynamic_cast<ui::Layout*>(widget);
    if (!layout) {
        setColorPropsFromJsonIndex(widget, index);
        return;
    }
    if (index.getBoolValue("adaptScreen", false))
        layout->setSize(CCDirector::sharedDirector()->getWinSize());
    else
        layout->setSize(CCSize(index.getFloatValue("width", 0), index.getFloatValue("height", 0)));
    layout->setClippingEnabled(index.getBoolValue("clipAble", false));
    layout->setBackGroundImageScale9Enabled(index.getBoolValue("backGroundScale9Enable", false));
    const LayoutReaderColours fallback = LayoutReaderDefaultColours(widget);
    const ccColor3B single = LayoutReaderJsonColour(index, "bgColorR", "bgColorG", "bgColorB", fallback.single);
    const ccColor3B start =
        LayoutReaderJsonColour(index, "bgStartColorR", "bgStartColorG", "bgStartColorB", fallback.start);
    const ccColor3B end = LayoutReaderJsonColour(index, "bgEndColorR", "bgEndColorG", "bgEndColorB", fallback.end);
    layout->setBackGroundColorVector(
        CCPoint(index.getFloatValue("vectorX", 0), index.getFloatValue("vectorY", -0.5f)));
    const int opacity = index.getIntValue("bgColorOpacity", 100);
    layout->setBackGroundColorType(index.getIntValue("colorType", 1));
    layout->setBackGroundColor(start, end);
    layout->setBackGroundColor(single);
    layout->setBackGroundColorOpacity(static_cast<uint8_t>(opacity & 0xff));
    int type = 0;
    const std::string image = getJsonResourcePath(index, "backGroundImageData", &type);
    if (!image.empty())
        layout->setBackGroundImage(image.c_str(), type);
    layout->setBackGroundImageColor(LayoutReaderJsonColour(index, "colorR", "colorG", "colorB", ccc3(255, 255, 255)));
    layout->setBackGroundImageOpacity(static_cast<uint8_t>(index.getIntValue("opacity", 255)));
    if (layout->isBackGroundImageScale9Enabled())
        layout->setBackGroundImageCapInsets(jsonCapInsets(index));
    layout->setLayoutType(index.getIntValue("layoutType", 0));
    setColorPropsFromJsonIndex(widget, index);
}

void LayoutReader::setPropsFromBinary(ui::Widget* widget, BinaryLayoutLoader* loader, BinaryLayoutNode* options)
{
    WidgetReader::setPropsFromBinary(widget, loader, options);
    auto* layout = dynamic_cast<ui::Layout*>(widget);
    if (!layout) {
        readCommonBinaryPass(widget, loader, options);
        return;
    }
    beginBinaryProps(widget);
    int held[13] = {0};  // single r g b, start r g b, end r g b, opacity, colour type, layout type
    float vector[2] = {0, 0};
    float insets[4] = {0, 0, 0, 0};
    static const char* const kColourKeys[9] = {"bgColorR",      "bgColorG",      "bgColorB",
                                               "bgStartColorR", "bgStartColorG", "bgStartColorB",
                                               "bgEndColorR",   "bgEndColorG",   "bgEndColorB"};
    static const char* const kInsetKeys[4] = {"capInsetsX", "capInsetsY", "capInsetsWidth", "capInsetsHeight"};
    BinaryLayoutNode* children = options ? options->getChildren(loader) : nullptr;
    const int count = options ? options->getChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        BinaryLayoutNode* child = &children[i];
        if (setCommonBinaryProp(widget, loader, child))
            continue;
        const std::string key = child->getName(loader);
        const std::string value = child->getValue(loader);
        bool done = false;
        for (int c = 0; c < 9 && !done; ++c)
            if (key == kColourKeys[c]) {
                held[c] = valueToInt(value);
                done = true;
            }
        for (int c = 0; c < 4 && !done; ++c)
            if (key == kInsetKeys[c]) {
                insets[c] = valueToFloat(value);
                done = true;
            }
        if (done)
            continue;
        if (key == "clipAble")
            layout->setClippingEnabled(valueToBool(value));
        else if (key == "backGroundScale9Enable")
            layout->setBackGroundImageScale9Enabled(valueToBool(value));
        else if (key == "backGroundImageData") {
            if (child->getChildCount() > 0) {
                const int type = getResourceType(loader, child);
                const std::string path = getResourcePath(loader, child, type);
                if (!path.empty())
                    layout->setBackGroundImage(path.c_str(), type);
            }
        } else if (key == "vectorX")
            vector[0] = valueToFloat(value);
        else if (key == "vectorY")
            vector[1] = valueToFloat(value);
        else if (key == "bgColorOpacity")
            held[9] = valueToInt(value);
        else if (key == "colorType")
            held[10] = valueToInt(value);
        else if (key == "layoutType")
            held[11] = valueToInt(value);
    }
    auto colour = [&held](int at) {
        return ccc3(static_cast<uint8_t>(held[at]), static_cast<uint8_t>(held[at + 1]), static_cast<uint8_t>(held[at + 2]));
    };
    layout->setBackGroundColorVector(CCPoint(vector[0], vector[1]));
    layout->setBackGroundColorType(held[10]);
    layout->setBackGroundColor(colour(3), colour(6));
    layout->setBackGroundColor(colour(0));
    layout->setBackGroundColorOpacity(static_cast<uint8_t>(held[9]));
    layout->setBackGroundImageColor(m_color);
    layout->setBackGroundImageOpacity(static_cast<uint8_t>(m_opacity));
    if (layout->isBackGroundImageScale9Enabled())
        layout->setBackGroundImageCapInsets(CCRect(insets[0], insets[1], insets[2], insets[3]));
    endBinaryProps(widget);
    layout->setLayoutType(held[11]);
}

}  // namespace engine::extension
