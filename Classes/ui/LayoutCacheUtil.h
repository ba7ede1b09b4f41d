#pragma once
// The sprite batch nodes of layout images, one per image, shared layer and z-order, kept in
// the UI node cache so that every screen draws an image's sprites of a layer in one batch.

#include <string>

namespace engine {
class CCSpriteBatchNode;
}

class CriFileLoader;

class LayoutCacheUtil {
public:
    // "LayoutCacheUtil:" + image + ":" + layer + ":" + z-order, with ":HD" in HD mode.
    static std::string makeBatchNodeKey(const std::string& imageName, int layerIndex, int zOrder);
    // The cached batch node of the image for the layer and z-order, created (capacity 29 when
    // 0) and cached when missing; added to the layer at the z-order when not there yet. Null
    // when the image cannot be loaded.
    static engine::CCSpriteBatchNode* getBatchNode(const std::string& imageName, int layerIndex, int zOrder,
                                                   unsigned int capacity);
    // The batch node cached under the key, created from the image (through the shared loader)
    // when missing; added to the layer at the z-order unless the layer holds it.
    static engine::CCSpriteBatchNode* getBatchNodeWithKey(const std::string& key, const std::string& imageName,
                                                          int layerIndex, int zOrder, unsigned int capacity);
    // getBatchNode, the texture of a new node read through the loader (the shared one when null).
    static engine::CCSpriteBatchNode* getBatchNodeWithLoader(const std::string& imageName, CriFileLoader* loader,
                                                             int layerIndex, int zOrder, unsigned int capacity);
};
