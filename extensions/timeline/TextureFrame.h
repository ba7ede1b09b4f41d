#pragma once

#include "extensions/timeline/Frame.h"

#include <string>

namespace engine {
class CCSprite;
}

namespace studio::timeline {

/// Re-initialises a sprite node from a cached sprite frame of the texture name, or else from an
/// image file. A node that is no sprite is left alone.
class TextureFrame : public Frame {
public:
    static TextureFrame* create();

    void setNode(engine::CCNode* node) override;
    void onEnter(Frame* nextFrame) override;
    Frame* clone() override;

    void setTextureName(const std::string& textureName) { m_textureName = textureName; }
    const std::string& getTextureName() const { return m_textureName; }
    /// The image file to load when no sprite frame has the texture name. Readers of files set
    /// it to the name resolved inside the resource roots (empty when the name was refused);
    /// while it is not set, the texture name itself is used as the file name.
    void setTexturePath(const std::string& texturePath);

private:
    std::string m_textureName;
    std::string m_texturePath;
    bool m_hasTexturePath = false;
    engine::CCSprite* m_sprite = nullptr;  // the node as a sprite, not retained
};

}  // namespace studio::timeline
