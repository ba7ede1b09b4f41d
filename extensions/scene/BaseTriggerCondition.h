#pragma once

// The base of the conditions a scene file's triggers name by class. The game registers its
// condition classes with the object factory; the base holds always.

#include "engine/CCObject.h"

#include <rapidjson/document.h>

namespace engine::extension {

class BinaryLayoutLoader;
class BinaryLayoutNode;

class BaseTriggerCondition : public CCObject {
public:
    virtual bool init() { return true; }
    virtual bool detect() { return true; }
    /// Reads the condition's own members of its JSON object.
    virtual void loadFromJson(const rapidjson::Value& json) { (void)json; }
    /// Reads the condition's data list of a binary file; the node is null when there is none.
    virtual void loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node)
    {
        (void)loader;
        (void)node;
    }
    virtual void removeAll() {}
};

}  // namespace engine::extension
