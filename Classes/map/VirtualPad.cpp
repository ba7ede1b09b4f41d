#include "Classes/map/VirtualPad.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/util/RetainedSlot.h"

#include "engine/sprite_nodes/CCSprite.h"

VirtualPad::~VirtualPad()
{
    if (m_baseImage)
        m_baseImage->release();
    if (m_stickImage)
        m_stickImage->release();
}

VirtualPad* VirtualPad::create()
{
    auto* pad = new VirtualPad();
    pad->autorelease();
    return pad;
}

void VirtualPad::setBaseImage(engine::CCSprite* image)
{
    replaceRetained(m_baseImage, image);
}

void VirtualPad::setStickImage(engine::CCSprite* image)
{
    replaceRetained(m_stickImage, image);
}

void VirtualPad::setExtraImages(engine::CCNode* first, engine::CCNode* second)
{
    m_extra[0] = first;
    m_extra[1] = second;
}

VirtualPad* createVirtualPad(engine::CCObject* owner, engine::CCSprite* stickImage, engine::CCSprite* baseImage,
                             int layerIndex, int kind, float x, float y, int tag, int size1, int size2, int zOrder)
{
    if (stickImage == nullptr || baseImage == nullptr)
        return nullptr;
    VirtualPad* pad = VirtualPad::create();
    pad->setOwner(owner);
    pad->setKind(kind);
    pad->setPadTag(tag);
    pad->setBaseImage(baseImage);
    pad->setStickImage(stickImage);
    const int z = zOrder == -1 ? 0 : zOrder;
    const engine::CCPoint at = convertTopLeftPoint(x, y);
    for (engine::CCSprite* image : {baseImage, stickImage}) {
        image->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        GameLayer::shared()->addChildToLayer(layerIndex, z, image);
        image->setPosition(at);
    }
    pad->setSize1(size1);
    pad->setSize2(size2);
    if (kind == 1) {
        baseImage->setTag(tag);
        pad->setCentre(engine::CCPoint(x, y));
        pad->setOrigin(engine::CCPoint(x, y));
    } else {
        for (int i = 0; i < 2; ++i)
            if (engine::CCNode* extra = pad->getExtraImage(i))
                extra->setVisible(false);
    }
    return pad;
}
