#include "Classes/ui/SpriteSwitchButton.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/TouchObject.h"

#include "engine/CCNode.h"

using engine::CCNode;
using engine::CCPoint;

namespace {
void spriteSwitchSetVisible(CCNode* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

SpriteSwitchButton* SpriteSwitchButton::create()
{
    auto* button = new SpriteSwitchButton();
    button->autorelease();
    return button;
}

void SpriteSwitchButton::place(int layerIndex, Option& option, float scale)
{
    GameLayer* layers = GameLayer::shared();
    const CCPoint corner = convertTopLeftPoint(option.x, option.y);
    float width = 0.0f;
    float height = 0.0f;
    if (option.unselected) {
        const engine::CCSize& size = option.unselected->getContentSize();
        width = size.width * option.unselected->getScaleMultiplier() * scale;
        height = size.height * option.unselected->getScaleMultiplier() * scale;
    }
    const CCPoint centre = convertTopLeftPoint(option.x + width / 2.0f, option.y + height / 2.0f);
    for (CCNode* base : {option.selected, option.unselected}) {
        if (!base)
            continue;
        base->setAnchorPoint(CCPoint(0.0f, 1.0f));
        base->setPosition(corner);
    }
    for (CCNode* label : {option.selectedLabel, option.unselectedLabel}) {
        if (!label)
            continue;
        label->setAnchorPoint(CCPoint(0.5f, 0.5f));
        label->setPosition(centre);
    }
    for (CCNode* node : {option.selected, option.unselected, option.selectedLabel, option.unselectedLabel}) {
        if (!node)
            continue;
        if (scale != 1.0f)
            node->setScale(scale);
        layers->addChildToLayer(layerIndex, 0, node);
    }
    createTouchObject(layerIndex, option.touchId, option.x, option.y, width, height);
}

void SpriteSwitchButton::setup(int layerIndex, int state, const Option& on, const Option& off, float scale)
{
    m_on = on;
    m_off = off;
    place(layerIndex, m_on, scale);
    place(layerIndex, m_off, scale);
    m_state = state;
    m_mode = 1;
    if (state == 1)
        selectOn();
    else
        selectOff();
}

void SpriteSwitchButton::setupBaseOnly(int layerIndex, int state, const Option& on, const Option& off, float scale)
{
    Option onBase = on;
    Option offBase = off;
    onBase.selectedLabel = onBase.unselectedLabel = nullptr;
    offBase.selectedLabel = offBase.unselectedLabel = nullptr;
    setup(layerIndex, state, onBase, offBase, scale);
    m_mode = 2;
}

void SpriteSwitchButton::show(const Option& chosen, const Option& other)
{
    if (m_mode == 0)
        return;
    spriteSwitchSetVisible(chosen.selected, true);
    spriteSwitchSetVisible(chosen.unselected, false);
    spriteSwitchSetVisible(other.selected, false);
    spriteSwitchSetVisible(other.unselected, true);
    if (m_mode != 1)
        return;
    spriteSwitchSetVisible(chosen.selectedLabel, true);
    spriteSwitchSetVisible(chosen.unselectedLabel, false);
    spriteSwitchSetVisible(other.selectedLabel, false);
    spriteSwitchSetVisible(other.unselectedLabel, true);
}

void SpriteSwitchButton::selectOn()
{
    show(m_on, m_off);
}

void SpriteSwitchButton::selectOff()
{
    show(m_off, m_on);
}

void SpriteSwitchButton::switchOn()
{
    if (m_state != 0)
        return;
    m_state = 1;
    selectOn();
}

void SpriteSwitchButton::switchOff()
{
    if (m_state != 1)
        return;
    m_state = 0;
    selectOff();
}
