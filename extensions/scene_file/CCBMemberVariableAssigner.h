#pragma once

// Receives named nodes (outlets) and custom properties of a scene file.

#include "engine/CCObject.h"

namespace engine {
class CCNode;
}

namespace engine::extension {

class CCBMemberVariableAssigner {
public:
    virtual ~CCBMemberVariableAssigner() = default;
    virtual bool assignMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) = 0;
    virtual bool assignCustomProperty(CCObject* target, const char* memberVariableName, CCObject* value)
    {
        (void)target;
        (void)memberVariableName;
        (void)value;
        return false;
    }
};

}  // namespace engine::extension
