#pragma once

// Turns the callback names of a scene file into member-function selectors; a null selector
// means the name is unknown.

#include "engine/actions/CCActionInstant.h"
#include "engine/menu_nodes/CCMenuItem.h"
#include "extensions/GUI/CCControlExtension/CCInvocation.h"

namespace engine::extension {

class CCBSelectorResolver {
public:
    virtual ~CCBSelectorResolver() = default;
    virtual SEL_MenuHandler resolveMenuItemSelector(CCObject* target, const char* selectorName) = 0;
    virtual SEL_CallFuncN resolveCallFuncSelector(CCObject* target, const char* selectorName)
    {
        (void)target;
        (void)selectorName;
        return nullptr;
    }
    virtual SEL_CCControlHandler resolveControlSelector(CCObject* target, const char* selectorName) = 0;
};

}  // namespace engine::extension
