#include "Classes/util/platform/PlatformObjects.h"

#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"

#include <algorithm>

namespace {

plist_t platformObjectsConvert(engine::CCObject* object, bool withNumbers);

plist_t platformObjectsArray(engine::CCArray* array, bool withNumbers)
{
    plist_t out = plist_new_array();
    for (unsigned int i = 0; i < array->count(); ++i) {
        engine::CCObject* element = array->objectAtIndex(i);
        if (element == nullptr)
            break;
        if (plist_t node = platformObjectsConvert(element, withNumbers))
            plist_array_append_item(out, node);
    }
    return out;
}

plist_t platformObjectsDictionary(engine::CCDictionary* dict, bool withNumbers)
{
    plist_t out = plist_new_dict();
    if (dict == nullptr)
        return out;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(dict, element)
    {
        plist_t node = platformObjectsConvert(element->getObject(), withNumbers);
        if (node == nullptr)
            continue;
        const std::string key = dict->m_eDictType == engine::CCDictionary::kCCDictInt
                                    ? std::to_string(element->getIntKey())
                                    : std::string(element->getStrKey());
        plist_dict_set_item(out, key.c_str(), node);
    }
    return out;
}

plist_t platformObjectsConvert(engine::CCObject* object, bool withNumbers)
{
    if (object == nullptr)
        return nullptr;
    if (plist_t text = stringWithCCObject(object))
        return text;
    if (withNumbers)
        if (plist_t number = numberWithCCObject(object))
            return number;
    if (auto* array = dynamic_cast<engine::CCArray*>(object))
        return platformObjectsArray(array, withNumbers);
    if (auto* dict = dynamic_cast<engine::CCDictionary*>(object))
        return platformObjectsDictionary(dict, withNumbers);
    return nullptr;
}

unsigned char platformObjectsByte(float component)
{
    return static_cast<unsigned char>(std::clamp(component, 0.0f, 1.0f) * 255.0f);
}

} // namespace

plist_t objectWithCCObject(engine::CCObject* object)
{
    return platformObjectsConvert(object, true);
}

plist_t stringWithCCObject(engine::CCObject* object)
{
    if (auto* text = dynamic_cast<engine::CCString*>(object))
        return plist_new_string(text->getCString());
    return nullptr;
}

plist_t numberWithCCObject(engine::CCObject* object)
{
    if (auto* value = dynamic_cast<engine::CCInteger*>(object))
        return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(value->getValue())));
    if (auto* value = dynamic_cast<engine::CCFloat*>(object))
        return plist_new_real(static_cast<double>(value->getValue()));
    if (auto* value = dynamic_cast<engine::CCDouble*>(object))
        return plist_new_real(value->getValue());
    if (auto* value = dynamic_cast<engine::CCBool*>(object))
        return plist_new_bool(value->getValue() ? 1 : 0);
    return nullptr;
}

plist_t arrayWithCCArray(engine::CCArray* array)
{
    return array ? platformObjectsArray(array, true) : nullptr;
}

plist_t dictionaryWithCCDictionary(engine::CCDictionary* dict, bool withNumbers)
{
    return platformObjectsDictionary(dict, withNumbers);
}

PlatformImage imageFilledWithColor(const PlatformImage& image, const std::vector<float>& components)
{
    if (image.width <= 0 || image.height <= 0 || components.empty() ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return PlatformImage();
    const bool colour = components.size() >= 4;
    const unsigned char r = platformObjectsByte(components[0]);
    const unsigned char g = platformObjectsByte(colour ? components[1] : components[0]);
    const unsigned char b = platformObjectsByte(colour ? components[2] : components[0]);
    PlatformImage out = image;
    for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        unsigned char* p = &out.rgba[i];
        if (p[3] == 0 || (p[0] == 0 && p[1] == 0 && p[2] == 0))
            continue;
        // Not premultiplied: a half-covered pixel gets the full colour.
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    return out;
}

PlatformImage imageFilledWhite(const PlatformImage& image)
{
    return imageFilledWithColor(image, {1.0f});
}

PlatformImage imageFilledBlack(const PlatformImage& image)
{
    return imageFilledWithColor(image, {0.0f});
}

PlatformImage generateMaskImage(const PlatformImage& image, const std::vector<float>& rgba)
{
    if (image.width <= 0 || image.height <= 0 || rgba.size() < 4 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return PlatformImage();
    PlatformImage out = image;
    for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        const float coverage = image.rgba[i + 3] / 255.0f * std::clamp(rgba[3], 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c)
            out.rgba[i + c] = platformObjectsByte(rgba[c] * coverage);
        out.rgba[i + 3] = platformObjectsByte(coverage);
    }
    return out;
}
