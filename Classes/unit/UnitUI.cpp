#include "Classes/unit/UnitUI.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/TouchObject.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using engine::CCNode;

namespace {

constexpr const char* kUnitUIStandImage = "image/ui/unit/unit_charastand.png";
constexpr const char* kUnitUIImage = "image/ui/unit/unit.png";
constexpr const char* kUnitUINewImage = "image/ui/unit/dummy_new.png";
constexpr const char* kUnitUIExpeditionImage = "image/ui/expedition/Expedition.png";
constexpr const char* kUnitUICommonImage = "image/ui/common/common.png";
constexpr int kUnitUIExpeditionZOrder = 15;

template <typename T>
void unitUIReplace(T*& slot, T* object)
{
    if (object)
        object->retain();
    if (slot)
        slot->release();
    slot = object;
}

engine::CCSpriteBatchNode* unitUIBatch(const char* image, int layerIndex, int zOrder)
{
    return LayoutCacheUtil::getBatchNode(image, layerIndex, zOrder, 0);
}

// Removes the part from the batch node with clean-up and forgets it.
void unitUIDetach(CCNode*& part, engine::CCSpriteBatchNode* batch)
{
    if (!part)
        return;
    if (batch && part->getParent() == batch)
        batch->removeChild(part, true);
    part = nullptr;
}

void unitUIDetachFromLayer(CCNode*& part, int layerIndex)
{
    if (!part)
        return;
    GameLayer::shared()->removeChildFromLayer(layerIndex, part);
    part = nullptr;
}

void unitUIDropLabel(BitmapLabelEx*& label)
{
    if (!label)
        return;
    label->clearGlyphs();
    label->release();
    label = nullptr;
}

} // namespace

UnitUI* UnitUI::create()
{
    auto* widget = new UnitUI();
    widget->autorelease();
    return widget;
}

UnitUI::~UnitUI()
{
    unitUIReplace(m_button, static_cast<SpriteButton*>(nullptr));
    unitUIReplace(m_firstLabel, static_cast<BitmapLabelEx*>(nullptr));
    unitUIReplace(m_secondLabel, static_cast<BitmapLabelEx*>(nullptr));
    unitUIReplace(m_spriteArray, static_cast<engine::CCArray*>(nullptr));
}

void UnitUI::setButton(SpriteButton* button)
{
    unitUIReplace(m_button, button);
}

void UnitUI::setFirstLabel(BitmapLabelEx* label)
{
    unitUIReplace(m_firstLabel, label);
}

void UnitUI::setSecondLabel(BitmapLabelEx* label)
{
    unitUIReplace(m_secondLabel, label);
}

void UnitUI::setSpriteArray(engine::CCArray* sprites)
{
    unitUIReplace(m_spriteArray, sprites);
}

void UnitUI::detachParts(UnitUI* widget, int layerIndex, int zOrder)
{
    if (!widget)
        return;
    Parts& p = widget->m_parts;
    engine::CCSpriteBatchNode* stand = unitUIBatch(kUnitUIStandImage, layerIndex, zOrder);
    engine::CCSpriteBatchNode* unit = unitUIBatch(kUnitUIImage, layerIndex, zOrder + 1);
    engine::CCSpriteBatchNode* upper = unitUIBatch(kUnitUIImage, layerIndex, zOrder + 15);

    unitUIDetach(p.standFrame, stand);
    unitUIDetach(p.standFramePressed, stand);
    if (SpriteButton* button = widget->m_button) {
        if (TouchObject* area = button->getTouchArea())
            GameLayer::shared()->removeChildFromLayer(layerIndex, area);
        GameLayer::shared()->removeChildFromLayer(layerIndex, button);
        GameLayer::shared()->removeTouchObject(button, layerIndex);
        unitUIReplace(widget->m_button, static_cast<SpriteButton*>(nullptr));
    }
    unitUIDetachFromLayer(p.layerNode, layerIndex);
    engine::CCSpriteBatchNode* spriteBatches[5] = {unit, upper, upper, unit, unit};
    for (int i = 0; i < 5; ++i)
        unitUIDetach(p.sprites[i], spriteBatches[i]);
    unitUIDropLabel(widget->m_firstLabel);
    unitUIDetach(p.labelSprite, upper);
    unitUIDropLabel(widget->m_secondLabel);
    if (engine::CCArray* sprites = widget->m_spriteArray) {
        for (unsigned int i = 0; i < sprites->count(); ++i) {
            auto* sprite = dynamic_cast<CCNode*>(sprites->objectAtIndex(i));
            if (!sprite)
                break;
            unitUIDetach(sprite, upper);
        }
        unitUIReplace(widget->m_spriteArray, static_cast<engine::CCArray*>(nullptr));
    }
    unitUIDetach(p.newMark, unitUIBatch(kUnitUINewImage, layerIndex, zOrder + 14));
    unitUIDetach(p.statusBadge, upper);
    unitUIDetach(p.extraSprite, upper);
    unitUIDetach(p.expeditionMark, unitUIBatch(kUnitUIExpeditionImage, layerIndex, kUnitUIExpeditionZOrder));
    unitUIDetach(p.commonMark, unitUIBatch(kUnitUICommonImage, layerIndex, zOrder + 11));
    unitUIDetachFromLayer(p.secondLayerNode, layerIndex);
    unitUIDetach(p.lastSprite, upper);
}
