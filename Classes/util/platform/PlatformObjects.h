#pragma once
// Engine values handed to platform calls (SDKs that take platform dictionaries), and the two
// image helpers of the unit screens. Platform objects are property-list nodes; the caller frees
// a returned node with plist_free. Main thread only.

#include <plist/plist.h>

#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCDictionary;
class CCObject;
} // namespace engine

// The first that converts: text, number (integer, float, double, bool), array, dictionary;
// null for anything else and for null.
plist_t objectWithCCObject(engine::CCObject* object);
// A platform text of a CCString; null otherwise.
plist_t stringWithCCObject(engine::CCObject* object);
// A platform number of the box's own type (CCInteger, CCFloat, CCDouble, CCBool); null otherwise.
plist_t numberWithCCObject(engine::CCObject* object);
// The elements converted in order, those that do not convert left out; null for null.
plist_t arrayWithCCArray(engine::CCArray* array);
// Keys as texts, values converted (entries that do not convert are left out); never null.
// Without `withNumbers` only texts, arrays and dictionaries are kept.
plist_t dictionaryWithCCDictionary(engine::CCDictionary* dict, bool withNumbers = true);

// An image as whole pixels, premultiplied RGBA, rows top first.
struct PlatformImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};
// Every pixel that is neither transparent nor pure black gets the colour's red, green and blue
// (times 255, truncated; a one-component colour is a grey), its alpha kept. `components` holds
// red, green, blue, alpha or a single grey. An empty image for an image without pixels.
PlatformImage imageFilledWithColor(const PlatformImage& image, const std::vector<float>& components);
PlatformImage imageFilledWhite(const PlatformImage& image);
PlatformImage imageFilledBlack(const PlatformImage& image);
// The silhouette: the colour (red, green, blue, alpha) wherever the image covers, weighted by
// its alpha; clear elsewhere.
PlatformImage generateMaskImage(const PlatformImage& image, const std::vector<float>& rgba);
