#include "Classes/map/MapMenuItem.h"

#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabelList.h"

MapMenuItem::MapMenuItem(SpriteButton* button, StringLabelList* labels) : m_button(button), m_labels(labels)
{
    if (m_button)
        m_button->retain();
    if (m_labels)
        m_labels->retain();
}

MapMenuItem::~MapMenuItem()
{
    if (m_button)
        m_button->release();
    if (m_labels)
        m_labels->release();
}

void MapMenuItem::setEnabled(bool enabled)
{
    if (m_button)
        m_button->setEnabled(enabled);
    if (m_labels)
        m_labels->setListOpacity(enabled ? 255 : 128);
}
