#include "Classes/item/ItemFrameBase.h"

#include "Classes/util/RetainedSlot.h"

#include "engine/CCNode.h"

ItemFrameBase::~ItemFrameBase()
{
    replaceRetained<engine::CCNode>(m_frameSprite, nullptr);
    replaceRetained<engine::CCNode>(m_dimSprite, nullptr);
}

void ItemFrameBase::createOnLayer(int layerIndex, int kind, int index, float x, float y)
{
    m_layerIndex = layerIndex;
    buildNodes(kind, index);
    placeAt(x, y);
}

void ItemFrameBase::buildNodes(int, int) {}

void ItemFrameBase::setDimmed(bool dimmed)
{
    if (m_dimSprite)
        m_dimSprite->setVisible(dimmed);
}

void ItemFrameBase::setCellVisible(bool visible)
{
    if (m_frameSprite)
        m_frameSprite->setVisible(visible);
    if (m_dimSprite && !visible)
        m_dimSprite->setVisible(false);
}

void ItemFrameBase::placeAt(float x, float y)
{
    m_x = x;
    m_y = y;
    if (m_frameSprite)
        m_frameSprite->setPosition(x, y);
    if (m_dimSprite)
        m_dimSprite->setPosition(x, y);
}

void ItemFrameBase::setFrameSprite(engine::CCNode* node)
{
    replaceRetained(m_frameSprite, node);
}

void ItemFrameBase::setDimSprite(engine::CCNode* node)
{
    replaceRetained(m_dimSprite, node);
}
