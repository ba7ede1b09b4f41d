#pragma once

// A component that shows one node on its owner: a sprite, a tile map, a particle system, a
// skeletal armature or a widget tree (in a touch group) read from a scene file. The node is added to the owner when the owner
// enters the scene and removed when it leaves.

#include "engine/CCComponent.h"

namespace engine {
class CCNode;
}

namespace engine::extension {

class CCComRender : public CCComponent {
public:
    /// A new autoreleased component showing the node (retained; null allowed) under the name.
    static CCComRender* create(CCNode* node, const char* name);
    /// The creation function registered with the object factory.
    static CCObject* createInstance();

    CCComRender();
    CCComRender(CCNode* node, const char* name);
    ~CCComRender() override;

    bool init() override { return true; }
    void onEnter() override;
    void onExit() override;
    /// Reads the component's data (a SceneComponentData) and makes the node it names; false,
    /// with no node, when the data, the class, the file or its kind does not fit.
    bool serialize(void* data) override;

    CCNode* getNode() const { return m_render; }
    /// Releases the old node and retains the new one (null clears); the owner's children stay.
    void setNode(CCNode* node);

private:
    CCNode* m_render = nullptr;  // retained
};

}  // namespace engine::extension
