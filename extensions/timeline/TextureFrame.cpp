#include "extensions/timeline/TextureFrame.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"

namespace studio::timeline {

TextureFrame* TextureFrame::create()
{
    auto* frame = new TextureFrame();
    frame->autorelease();
    return frame;
}

void TextureFrame::setNode(engine::CCNode* node)
{
    Frame::setNode(node);
    m_sprite = dynamic_cast<engine::CCSprite*>(node);
}

void TextureFrame::setTexturePath(const std::string& texturePath)
{
    m_texturePath = texturePath;
    m_hasTexturePath = true;
}

void TextureFrame::onEnter(Frame* nextFrame)
{
    (void)nextFrame;
    if (m_sprite == nullptr) {
        return;
    }
    engine::CCSpriteFrame* spriteFrame =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(m_textureName.c_str());
    if (spriteFrame != nullptr) {
        m_sprite->initWithSpriteFrame(spriteFrame);
        return;
    }
    const std::string& file = m_hasTexturePath ? m_texturePath : m_textureName;
    if (!file.empty()) {
        m_sprite->initWithFile(file.c_str());
    }
}

Frame* TextureFrame::clone()
{
    TextureFrame* frame = create();
    frame->setTextureName(m_textureName);
    if (m_hasTexturePath) {
        frame->setTexturePath(m_texturePath);
    }
    frame->cloneProperty(this);
    return frame;
}

}  // namespace studio::timeline
