#pragma once

// The base of the actions a scene file's triggers name by class. The game registers its action
// classes with the object factory; the base does nothing.

#include "engine/CCObject.h"

#include <rapidjson/document.h>

namespace engine::extension {

class BinaryLayoutLoader;
class BinaryLayoutNode;

class BaseTriggerAction : public CCObject {
public:
    virtual bool init() { return true; }
    virtual void done() {}
    /// Reads the action's own members of its JSON object.
    virtual void loadFromJson(const rapidjson::Value& json) { (void)json; }
    /// Reads the action's data list of a binary file; the node is null when there is none.
    virtual void loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node)
    {
        (void)loader;
        (void)node;
    }
    virtual void removeAll() {}
};

}  // namespace engine::extension
